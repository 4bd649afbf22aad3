#pragma once

// Actors and components used only by the world tests: they record their lifecycle calls in one shared journal.

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "WorldTestTypes.generated.h"

/** The shared journal of lifecycle calls, in call order ("Name:Event"). */
struct FWorldTestJournal
{
	static TArray<FString>& Get();
	static void Record(const UObject* Object, const TCHAR* Event);
	/** Entries of one object's events, in order. */
	static TArray<FString> For(const UObject* Object);
	static void Reset() { Get().Empty(); }
};

UCLASS()
class URecordingComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	URecordingComponent();

	/** Deltas received by TickComponent, in order. */
	TArray<float> TickDeltas;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void InitializeComponent() override;
	void OnRegister() override;
};

UCLASS()
class ARecordingActor : public AActor
{
	GENERATED_BODY()

public:
	ARecordingActor();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;

	UPROPERTY(VisibleAnywhere)
	URecordingComponent* Recorder = nullptr;

	UPROPERTY(EditAnywhere)
	int32 Value = 0;

	/** A class this actor spawns during its begin play (none: nothing). */
	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> SpawnOnBeginPlay;

	/** Deltas received by Tick, in order. */
	TArray<float> TickDeltas;
	/** The actor spawned during begin play, if any. */
	AActor* SpawnedDuringBeginPlay = nullptr;

	void OnActorConstruction(const FTransform& Transform) override;
	void PreInitializeComponents() override;
	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Destroyed() override;
	void Tick(float DeltaSeconds) override;

	UFUNCTION()
	void HandleDestroyed(AActor* DestroyedActor);
};

/** A recording actor whose own tick and its component's tick can run. */
UCLASS()
class ATickingRecordingActor : public ARecordingActor
{
	GENERATED_BODY()

public:
	ATickingRecordingActor();
};

/** A recording actor that cannot tick and turns its tick off in the constructor (as pooled classes do). */
UCLASS()
class AIdleRecordingActor : public ARecordingActor
{
	GENERATED_BODY()

public:
	AIdleRecordingActor();
};

UCLASS(Abstract)
class AAbstractTestActor : public AActor
{
	GENERATED_BODY()

public:
	AAbstractTestActor() = default;
};
