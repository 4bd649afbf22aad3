#pragma once

// Game-framework classes used only by the game-framework tests. Each records its begin and end of play in one shared
// journal, so a test can read the order in which the engine reached them.

#include "Camera/PlayerCameraManager.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFrameworkTestTypes.generated.h"

class UCameraComponent;
class UInputComponent;

/** Lifecycle calls of the framework test classes, in call order ("<Name>:<Event>"). */
struct FFrameworkTestJournal
{
	static TArray<FString>& Get();
	static void Record(const UObject* Object, const FString& Event);
	static void RecordEndPlay(const UObject* Object, EEndPlayReason::Type Reason);
	static void Reset() { Get().Empty(); }
};

/** A placed or spawned actor that may spawn another during its begin play. */
UCLASS()
class AFrameworkTestActor : public AActor
{
	GENERATED_BODY()

public:
	AFrameworkTestActor();

	/** Spawned during this actor's begin play when set. */
	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> SpawnOnBeginPlay;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

/** A pawn with a camera 180 above its root; counts its input bindings. */
UCLASS()
class AFrameworkTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AFrameworkTestPawn();

	UPROPERTY(VisibleAnywhere)
	USceneComponent* Root = nullptr;

	UPROPERTY(VisibleAnywhere)
	UCameraComponent* Camera = nullptr;

	/** BindPlayerInput calls and the component of the last one. */
	int32 BindCount = 0;
	UInputComponent* BoundComponent = nullptr;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;
	void BindPlayerInput(UInputComponent* PlayerInputComponent) override;
};

/** A pawn that gets a test AI controller by itself when spawned. */
UCLASS()
class AFrameworkTestAutoPawn : public AFrameworkTestPawn
{
	GENERATED_BODY()

public:
	AFrameworkTestAutoPawn();
};

/** A plain controller for possession tests; records its ticks. */
UCLASS()
class AFrameworkTestController : public AController
{
	GENERATED_BODY()

public:
	AFrameworkTestController() = default;

	void Tick(float DeltaSeconds) override;
};

/** Counts its Init and Shutdown calls. */
UCLASS()
class UFrameworkTestGameInstance : public UGameInstance
{
	GENERATED_BODY()

public:
	UFrameworkTestGameInstance() = default;

	int32 InitCount = 0;
	int32 ShutdownCount = 0;

	void Init() override;
	void Shutdown() override;
};

UCLASS()
class AFrameworkTestCameraManager : public APlayerCameraManager
{
	GENERATED_BODY()

public:
	AFrameworkTestCameraManager() = default;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

UCLASS()
class AFrameworkTestPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AFrameworkTestPlayerController();

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

UCLASS()
class AFrameworkTestGameState : public AGameStateBase
{
	GENERATED_BODY()

public:
	AFrameworkTestGameState() = default;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
};

/** A game mode of test classes that may spawn a service in its begin play (before the base, as the game does) and
 *  may ask for a tagged start. */
UCLASS()
class AFrameworkTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AFrameworkTestGameMode();

	/** Spawned at the start of begin play when set. */
	UPROPERTY(EditAnywhere)
	TSubclassOf<AActor> ServiceClass;

	/** Passed to the engine's FindPlayerStart as the start's name when set. */
	UPROPERTY(EditAnywhere)
	FName StartTag;

	/** Calls of ChoosePlayerStart. */
	int32 ChooseCount = 0;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	AActor* FindPlayerStart_Implementation(AController* Player, const FString& IncomingName) override;
	AActor* ChoosePlayerStart_Implementation(AController* Player) override;
};

/** Spawns a test actor as its service. */
UCLASS()
class AFrameworkTestServiceGameMode : public AFrameworkTestGameMode
{
	GENERATED_BODY()

public:
	AFrameworkTestServiceGameMode();
};

/** Asks for the start tagged "north" (written in another case than the map's tag). */
UCLASS()
class AFrameworkTestTaggedGameMode : public AFrameworkTestGameMode
{
	GENERATED_BODY()

public:
	AFrameworkTestTaggedGameMode();
};

/** Character movement that records its ticks, and counts its custom-mode steps. */
UCLASS()
class UFrameworkTestMovement : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	UFrameworkTestMovement() = default;

	/** Custom-mode steps taken so far. */
	int32 PhysCustomCalls = 0;
	/** While set, path following may not end a move here. */
	bool bRefuseStop = false;

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	bool CanStopPathFollowing() const override { return !bRefuseStop && Super::CanStopPathFollowing(); }

protected:
	void PhysCustom(float DeltaTime, int32 Iterations) override { ++PhysCustomCalls; }
};

/** A character with the test movement in place of the default and no mesh, as game characters replace them. */
UCLASS()
class AFrameworkTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AFrameworkTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
};

/** A character whose constructor destroys its inherited mesh, as characters without one do. */
UCLASS()
class AFrameworkMeshlessCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AFrameworkMeshlessCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
