#pragma once

// Types used only by the content scripting and animation tests: an actor whose reflected functions, events and
// delegates scripts and notifies reach, a component with a delegate of its own, and a pawn for "Player" targets.
// What they are asked to do goes to one shared journal, in call order, as "<object>:<what>".

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "ScriptTestTypes.generated.h"

#include <string>

class USceneComponent;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FScriptTestSignal, AActor*, Sender, int32, Amount);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FScriptTestPing);

/** The shared journal: "Lamp:Note(on)", "Lamp:NativeBeginPlay". */
struct FScriptTestJournal
{
	static TArray<FString>& Get();
	static void Record(const UObject* Object, const FString& What);
	static void Reset() { Get().Empty(); }
	/** The entries so far joined by " | ", for comparisons that print; empties the journal. */
	static std::string Take();
};

/** A component whose delegate scripts bind as "Self.Relay". */
UCLASS()
class UScriptTestComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FScriptTestSignal OnSignal;

	/** Sum of the amounts given to Receive. */
	UPROPERTY()
	int32 Received = 0;

	UFUNCTION(BlueprintCallable)
	void Receive(int32 Amount);
};

UCLASS()
class AScriptTestActor : public AActor
{
	GENERATED_BODY()

public:
	/** A root "Root", a "Relay" component and a skeletal mesh "Mesh" below the root. */
	AScriptTestActor();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;
	UPROPERTY(VisibleAnywhere)
	UScriptTestComponent* Relay = nullptr;
	UPROPERTY(VisibleAnywhere)
	USkeletalMeshComponent* Mesh = nullptr;

	UPROPERTY(EditAnywhere)
	float Speed = 0.f;
	UPROPERTY(EditAnywhere)
	bool bAttacks = false;
	UPROPERTY(EditAnywhere)
	bool bGuards = false;
	UPROPERTY(EditAnywhere)
	AActor* Partner = nullptr;

	UPROPERTY(BlueprintAssignable)
	FScriptTestSignal OnSignal;
	UPROPERTY(BlueprintAssignable)
	FScriptTestPing OnPing;

	/** Journals "NativeBeginPlay" before the engine's begin play (and so before the content event). */
	void BeginPlay() override;

	UFUNCTION(BlueprintCallable)
	void Note(const FString& Text);
	UFUNCTION(BlueprintCallable)
	void Add(int32 Amount);
	UFUNCTION(BlueprintCallable)
	void Meet(AActor* Other, float Strength);
	UFUNCTION(BlueprintCallable)
	void Follow(AScriptTestActor* Leader);
	/** Broadcasts OnSignal from this actor. */
	UFUNCTION(BlueprintCallable)
	void Signal(int32 Amount);
	/** Reflected but not for content. */
	UFUNCTION()
	void Hidden();

	UFUNCTION(BlueprintImplementableEvent)
	void Poked(int32 Times);
	UFUNCTION(BlueprintNativeEvent)
	void React(int32 Strength);
	virtual void React_Implementation(int32 Strength);
};

/** A pawn for "Player" targets; its delegate scripts bind as "Player". */
UCLASS()
class AScriptTestPawn : public APawn
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FScriptTestPing OnPing;

	UFUNCTION(BlueprintCallable)
	void Greet(int32 Times);
};
