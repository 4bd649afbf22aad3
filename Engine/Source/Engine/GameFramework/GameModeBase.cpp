/*
 * Brings a player from login to a possessed pawn. PreInitializeComponents spawns the game state
 * and publishes it on the world; Login then only spawns the controller, and PostLogin gets the
 * pawn through RestartPlayer. That path asks FindPlayerStart for a place, records it on the
 * controller, spawns and possesses a pawn if there is none, and sets the control yaw. A failed
 * pawn spawn is logged and leaves the controller without a pawn.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerStartPIE.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/LogMacros.h"
#include "Math/UnrealMathUtility.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

AGameModeBase::AGameModeBase()
{
	DefaultPawnClass = ADefaultPawn::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	GameStateClass = AGameStateBase::StaticClass();
}

// Start-up

void AGameModeBase::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	UClass* Class = GameStateClass.Get();
	if (!Class)
	{
		UE_LOG(LogGameMode, Warning, TEXT("%s names no game state class; using AGameStateBase"), *GetName());
		Class = AGameStateBase::StaticClass();
	}
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	GameState = Cast<AGameStateBase>(World->SpawnActor(Class, static_cast<const FTransform*>(nullptr), Parameters));
	World->GameState = GameState;
	if (GameState)
	{
		GameState->AuthorityGameMode = this;
	}
	// Runs even when the spawn gave no game state, so InitGameState checks for null itself.
	InitGameState();
}

void AGameModeBase::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
}

void AGameModeBase::InitGameState()
{
	if (GameState)
	{
		GameState->GameModeClass = GetClass();
	}
}

APlayerController* AGameModeBase::Login(const FString& Portal, const FString& Options, FString& ErrorMessage)
{
	ErrorMessage.Empty();
	APlayerController* NewPlayer = SpawnPlayerController(Options);
	if (!NewPlayer)
	{
		ErrorMessage = FString::Printf(TEXT("%s could not spawn a player controller"), *GetName());
	}
	return NewPlayer;
}

APlayerController* AGameModeBase::SpawnPlayerController(const FString& Options)
{
	UWorld* World = GetWorld();
	UClass* Class = PlayerControllerClass.Get();
	if (!World || !Class)
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	const FVector Location = FVector::ZeroVector;
	const FRotator Rotation = FRotator::ZeroRotator;
	return Cast<APlayerController>(World->SpawnActor(Class, &Location, &Rotation, Parameters));
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	if (!NewPlayer)
	{
		return;
	}
	// Comes before the content event so that the event can already find the player's pawn, if one
	// could be spawned.
	RestartPlayer(NewPlayer);
	K2_PostLogin(NewPlayer);
}

void AGameModeBase::StartPlay()
{
	if (UWorld* World = GetWorld())
	{
		World->BeginPlay();
	}
}

// Players and pawns

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	if (!StartSpot && NewPlayer->StartSpot.IsValid())
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: no player start found; using the last one"));
		StartSpot = NewPlayer->StartSpot.Get();
	}
	RestartPlayerAtPlayerStart(NewPlayer, StartSpot);
}

void AGameModeBase::RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot)
{
	if (!NewPlayer || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	if (!StartSpot)
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayerAtPlayerStart: no start for %s"), *NewPlayer->GetName());
		return;
	}
	// Recorded before the spawn, so a later restart can fall back on this start even if no pawn
	// results now.
	NewPlayer->StartSpot = StartSpot;
	APawn* Pawn = NewPlayer->GetPawn();
	// A pawn the controller already has is kept where it stands; only the control rotation changes
	// below.
	if (!Pawn)
	{
		Pawn = SpawnDefaultPawnFor(NewPlayer, StartSpot);
		if (!IsValid(Pawn))
		{
			UE_LOG(LogGameMode, Warning, TEXT("RestartPlayerAtPlayerStart: no pawn could be spawned for %s"), *NewPlayer->GetName());
			return;
		}
		NewPlayer->Possess(Pawn);
	}
	// Possess can refuse the pawn, and its content event can change the possession; the rotation
	// is then left alone.
	if (NewPlayer->GetPawn() != Pawn)
	{
		return;
	}
	// Has to follow Possess, which copies the pawn's full rotation. A start with pitch 10 and yaw
	// 90 gives pitch 0, yaw 90, roll 0.
	NewPlayer->SetControlRotation(FRotator(0.f, StartSpot->GetActorRotation().Yaw, 0.f));
}

UClass* AGameModeBase::GetDefaultPawnClassForController_Implementation(AController* InController)
{
	return DefaultPawnClass.Get();
}

APawn* AGameModeBase::SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot)
{
	UWorld* World = GetWorld();
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	// The class comes from an overridable event typed as a plain UClass, so it is checked to be a
	// pawn class.
	if (!World || !PawnClass || !StartSpot || !PawnClass->IsChildOf(APawn::StaticClass()))
	{
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	// ChoosePlayerStart may return an occupied start, where a collision check could prevent the
	// spawn.
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	const FVector Location = StartSpot->GetActorLocation();
	const FRotator Rotation(0.f, StartSpot->GetActorRotation().Yaw, 0.f);
	return Cast<APawn>(World->SpawnActor(PawnClass, &Location, &Rotation, Parameters));
}

AActor* AGameModeBase::FindPlayerStart_Implementation(AController* Player, const FString& IncomingName)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	// A name that matches no start is not an error; the search goes on with the ordinary choice.
	if (!IncomingName.IsEmpty())
	{
		const FName Tag(IncomingName);
		for (TActorIterator<APlayerStart> It(World); It; ++It)
		{
			if (It->PlayerStartTag == Tag)
			{
				return *It;
			}
		}
	}
	AActor* Start = ChoosePlayerStart(Player);
	if (!Start)
	{
		UE_LOG(LogGameMode, Log, TEXT("FindPlayerStart: no player start in %s; using the world settings"), *World->GetMapName());
		Start = World->GetWorldSettings();
	}
	return Start;
}

AActor* AGameModeBase::ChoosePlayerStart_Implementation(AController* Player)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	UClass* PawnClass = GetDefaultPawnClassForController(Player);
	TArray<APlayerStart*> Free;
	TArray<APlayerStart*> Occupied;
	for (TActorIterator<APlayerStart> It(World); It; ++It)
	{
		APlayerStart* Start = *It;
		// Ends the search at once, without testing whether the pawn fits there.
		if (Start->IsA(APlayerStartPIE::StaticClass()))
		{
			return Start;
		}
		const FTransform Transform(Start->GetActorRotation(), Start->GetActorLocation());
		// Without a pawn class or a check function nothing counts as encroaching, so the start
		// goes to Free.
		const bool bEncroaches = PawnClass && World->EncroachmentCheck && World->EncroachmentCheck(World, PawnClass, Transform);
		(bEncroaches ? Occupied : Free).Add(Start);
	}
	// With three starts of which two are occupied, the pool is the single free one; with all three
	// occupied, it is those three.
	const TArray<APlayerStart*>& Pool = Free.Num() > 0 ? Free : Occupied;
	if (Pool.Num() == 0)
	{
		return nullptr;
	}
	World->MakeCurrent();
	// RandRange includes both ends, so a pool of three draws an index from 0 to 2.
	return Pool[FMath::RandRange(0, Pool.Num() - 1)];
}

// Lookups

UGameInstance* AGameModeBase::GetGameInstance() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}
