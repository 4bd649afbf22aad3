/*
 * Lets a test replay how the engine drives a small game: mode, state, controllers, pawns,
 * characters and camera manager write to one journal as their lifecycle calls arrive. The class
 * defaults set in the constructors link them, so the mode leads to the test pawn, player
 * controller and state, and that controller to the test camera manager. Entries are keyed by
 * object name and stay until Reset, so a test should clear the journal before it starts counting.
 */
#include "GameFrameworkTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"

TArray<FString>& FFrameworkTestJournal::Get()
{
	// Created on the first call and shared by all callers. The reference stays good for the whole
	// run, but entries carry over from one test to the next unless Reset is called.
	static TArray<FString> Journal;
	return Journal;
}

void FFrameworkTestJournal::Record(const UObject* Object, const FString& Event)
{
	Get().Add(Object->GetName() + TEXT(":") + Event);
}

void FFrameworkTestJournal::RecordEndPlay(const UObject* Object, EEndPlayReason::Type Reason)
{
	// Indexed by the enum's value, so the order must match EEndPlayReason: Destroyed is 0 and Quit
	// is 4. Reason 1 is written as "EndPlay(LevelTransition)".
	const TCHAR* const Names[] = {TEXT("Destroyed"), TEXT("LevelTransition"), TEXT("EndPlayInEditor"), TEXT("RemovedFromWorld"), TEXT("Quit")};
	Record(Object, FString(TEXT("EndPlay(")) + Names[Reason] + TEXT(")"));
}

// Actor

AFrameworkTestActor::AFrameworkTestActor()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AFrameworkTestActor::BeginPlay()
{
	// Recorded before the base call, so this entry precedes whatever the base begin play sets off.
	FFrameworkTestJournal::Record(this, TEXT("BeginPlay"));
	Super::BeginPlay();
	if (UClass* Class = SpawnOnBeginPlay.Get())
	{
		// The cast picks the overload that takes a transform; a bare nullptr would also fit the
		// one that takes a location. Spawning after the base call puts the new actor's entries
		// behind this actor's own.
		GetWorld()->SpawnActor(Class, static_cast<const FTransform*>(nullptr));
	}
}

void AFrameworkTestActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FFrameworkTestJournal::RecordEndPlay(this, EndPlayReason);
	Super::EndPlay(EndPlayReason);
}

// Pawns and controllers

AFrameworkTestPawn::AFrameworkTestPawn()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Camera->SetupAttachment(Root);
	Camera->RelativeLocation = FVector(0.f, 0.f, 180.f);
}

void AFrameworkTestPawn::BeginPlay()
{
	FFrameworkTestJournal::Record(this, TEXT("BeginPlay"));
	Super::BeginPlay();
}

void AFrameworkTestPawn::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FFrameworkTestJournal::RecordEndPlay(this, EndPlayReason);
	Super::EndPlay(EndPlayReason);
}

void AFrameworkTestPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FFrameworkTestJournal::Record(this, TEXT("Tick"));
}

void AFrameworkTestPawn::BindPlayerInput(UInputComponent* PlayerInputComponent)
{
	++BindCount;
	BoundComponent = PlayerInputComponent;
}

AFrameworkTestAutoPawn::AFrameworkTestAutoPawn()
{
	// Spawned covers pawns created at run time; one placed in a level gets no controller from this
	// setting.
	AutoPossessAI = EAutoPossessAI::Spawned;
	AIControllerClass = AFrameworkTestController::StaticClass();
}

void AFrameworkTestController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FFrameworkTestJournal::Record(this, TEXT("Tick"));
}

void UFrameworkTestGameInstance::Init()
{
	Super::Init();
	++InitCount;
}

void UFrameworkTestGameInstance::Shutdown()
{
	++ShutdownCount;
	Super::Shutdown();
}

void AFrameworkTestCameraManager::BeginPlay()
{
	FFrameworkTestJournal::Record(this, TEXT("BeginPlay"));
	Super::BeginPlay();
}

void AFrameworkTestCameraManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FFrameworkTestJournal::RecordEndPlay(this, EndPlayReason);
	Super::EndPlay(EndPlayReason);
}

AFrameworkTestPlayerController::AFrameworkTestPlayerController()
{
	// Set in the constructor because the engine reads the class when it spawns the camera manager,
	// which happens before this controller's begin play.
	PlayerCameraManagerClass = AFrameworkTestCameraManager::StaticClass();
}

void AFrameworkTestPlayerController::BeginPlay()
{
	FFrameworkTestJournal::Record(this, TEXT("BeginPlay"));
	Super::BeginPlay();
}

void AFrameworkTestPlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FFrameworkTestJournal::RecordEndPlay(this, EndPlayReason);
	Super::EndPlay(EndPlayReason);
}

// Game state and mode

void AFrameworkTestGameState::BeginPlay()
{
	FFrameworkTestJournal::Record(this, TEXT("BeginPlay"));
	Super::BeginPlay();
}

void AFrameworkTestGameState::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FFrameworkTestJournal::RecordEndPlay(this, EndPlayReason);
	Super::EndPlay(EndPlayReason);
}

AFrameworkTestGameMode::AFrameworkTestGameMode()
{
	DefaultPawnClass = AFrameworkTestPawn::StaticClass();
	PlayerControllerClass = AFrameworkTestPlayerController::StaticClass();
	GameStateClass = AFrameworkTestGameState::StaticClass();
}

void AFrameworkTestGameMode::BeginPlay()
{
	FFrameworkTestJournal::Record(this, TEXT("BeginPlay"));
	// The service is spawned before the base begin play, so it already exists for whatever that
	// call triggers. The mode's own entry still comes first.
	if (UClass* Class = ServiceClass.Get())
	{
		GetWorld()->SpawnActor(Class, static_cast<const FTransform*>(nullptr));
	}
	Super::BeginPlay();
}

void AFrameworkTestGameMode::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	FFrameworkTestJournal::RecordEndPlay(this, EndPlayReason);
	Super::EndPlay(EndPlayReason);
}

AActor* AFrameworkTestGameMode::FindPlayerStart_Implementation(AController* Player, const FString& IncomingName)
{
	// A set tag replaces the incoming name: with StartTag "north", a request for "south" searches
	// for "north". With no tag, "south" passes through unchanged.
	return Super::FindPlayerStart_Implementation(Player, StartTag.IsNone() ? IncomingName : StartTag.ToString());
}

AActor* AFrameworkTestGameMode::ChoosePlayerStart_Implementation(AController* Player)
{
	// Counts requests, not successes, so a call that finds no start is included.
	++ChooseCount;
	return Super::ChoosePlayerStart_Implementation(Player);
}

AFrameworkTestServiceGameMode::AFrameworkTestServiceGameMode()
{
	ServiceClass = AFrameworkTestActor::StaticClass();
}

AFrameworkTestTaggedGameMode::AFrameworkTestTaggedGameMode()
{
	StartTag = FName(TEXT("north"));
}

// Character

void UFrameworkTestMovement::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	FFrameworkTestJournal::Record(this, TEXT("Tick"));
}

// Both changes have to go through the initializer, because ACharacter creates its subobjects in
// its own constructor, before this body would run. The mesh is never created here, so GetMesh
// returns null.
AFrameworkTestCharacter::AFrameworkTestCharacter(const FObjectInitializer& ObjectInitializer)
	: ACharacter(ObjectInitializer.SetDefaultSubobjectClass<UFrameworkTestMovement>(ACharacter::CharacterMovementComponentName)
		.DoNotCreateDefaultSubobject(ACharacter::MeshComponentName))
{
}

void AFrameworkTestCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	FFrameworkTestJournal::Record(this, TEXT("Tick"));
}

AFrameworkMeshlessCharacter::AFrameworkMeshlessCharacter(const FObjectInitializer& ObjectInitializer)
	: ACharacter(ObjectInitializer)
{
	// Unlike the test character, this one lets the base create the mesh and then removes it. The
	// check covers an initializer that already left the mesh out. The component passes itself as
	// the object asking for the destruction.
	if (USkeletalMeshComponent* InheritedMesh = GetMesh())
	{
		InheritedMesh->K2_DestroyComponent(InheritedMesh);
	}
}
