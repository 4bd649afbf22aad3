/*
 * Runs a level's services, start choice, kill tally and state summary. BeginPlay spawns the
 * services and binds DescribeState to the world, and EndPlay drops the binding and the pointers.
 * RecordKill fills KillsByKind, while the total printed beside it comes from TotalEnemiesKilled, a
 * separate counter that this code only reads. ChoosePlayerStart takes its tag from the game
 * instance, which outlives ReloadLevel, so a reloaded level begins at the remembered start.
 */
#include "CindermarrowGameModeBase.h"

#include "CindermarrowGameInstance.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Damage/HealthComponent.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/GameFramework/SlowMotionManager.h"
#include "Core/Pool/PoolManager.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerStartPIE.h"
#include "Kismet/GameplayStatics.h"
#include "Placeables/Scenery/ObjectiveMarkerManager.h"

ACindermarrowGameModeBase::ACindermarrowGameModeBase()
{
	bUseSeamlessTravel = true;
}

void ACindermarrowGameModeBase::AllowTeleport()
{
	bIsNavMeshTeleportAllowed = true;
}

void ACindermarrowGameModeBase::ForbidTeleport()
{
	bIsNavMeshTeleportAllowed = false;
}

bool ACindermarrowGameModeBase::GetIsTeleportAllowed() const
{
	return bIsNavMeshTeleportAllowed;
}

bool ACindermarrowGameModeBase::IsWithEditor()
{
	return false;
}

void ACindermarrowGameModeBase::ReloadLevel() const
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// The streaming prefix is dropped only where the map name carries it.
	FString MapName = World->GetMapName();
	const FString& Prefix = World->StreamingLevelsPrefix;
	// With the prefix "UEDPIE_0_", the map name "UEDPIE_0_Town" becomes "Town", the name the level
	// is opened by.
	if (!Prefix.IsEmpty() && MapName.StartsWith(Prefix))
	{
		MapName = MapName.Mid(Prefix.Len());
	}
	// The true makes the travel absolute, so options of the current URL are not carried over.
	UGameplayStatics::OpenLevel(this, FName(*MapName), true, FString());
}

AActor* ACindermarrowGameModeBase::SpawnService(UClass* ServiceClass, UClass* ExpectedBase)
{
	UWorld* World = GetWorld();
	// The kind is checked before spawning: a class of the wrong kind would otherwise leave an
	// actor in the level while the caller's Cast gave null.
	if (!World || !ServiceClass || !ServiceClass->IsChildOf(ExpectedBase))
	{
		return nullptr;
	}
	const FVector Location = FVector::ZeroVector;
	const FRotator Rotation = FRotator::ZeroRotator;
	return World->SpawnActor(ServiceClass, &Location, &Rotation);
}

void ACindermarrowGameModeBase::RecordKill(const AActor* Enemy)
{
	if (!Enemy)
	{
		return;
	}
	// A content class's kind is its asset's name.
	FString Kind = Enemy->GetClass()->GetName();
	// "BP_Bandit_C" is counted as "BP_Bandit"; a native class has no such suffix and keeps its
	// full name.
	Kind.RemoveFromEnd(TEXT("_C"), ESearchCase::CaseSensitive);
	// Each kind has one entry, so a repeated kill raises its count and only a new kind is
	// appended.
	for (FKindKills& Entry : KillsByKind)
	{
		if (Entry.Kind == Kind)
		{
			++Entry.Kills;
			return;
		}
	}
	KillsByKind.Add(FKindKills{ Kind, 1 });
}

void ACindermarrowGameModeBase::DescribeState(TArray<FString>& Lines) const
{
	const AMotionControllerPawn* Pawn = Cast<AMotionControllerPawn>(UGameplayStatics::GetPlayerPawn(this, 0));
	const UHealthComponent* Health = Pawn ? Pawn->HealthComponent : nullptr;
	// A pawn of another class, or one without a health component, is also reported as none.
	if (!Health)
	{
		Lines.Add(TEXT("player: none"));
	}
	else if (Health->Health <= 0.f)
	{
		Lines.Add(TEXT("player: dead"));
	}
	else
	{
		Lines.Add(FString::Printf(TEXT("player: health %g/%g"), Health->Health, Health->MaxHealth));
	}

	// Most killed kind first; a tie goes by name.
	TArray<FKindKills> Kinds = KillsByKind;
	// The sort works on a copy, so KillsByKind keeps its first-kill order. Breaking ties by name
	// gives equal counts a fixed order.
	Kinds.Sort([](const FKindKills& A, const FKindKills& B) { return A.Kills != B.Kills ? A.Kills > B.Kills : A.Kind < B.Kind; });
	FString Line = FString::Printf(TEXT("kills: %d"), TotalEnemiesKilled);
	for (int32 Index = 0; Index < Kinds.Num(); ++Index)
	{
		// The first entry opens the bracket. With a total of 4, Bandit 3 and Dog 1, the line reads
		// "kills: 4 (Bandit 3, Dog 1)"; with no kinds recorded, no bracket is opened or closed.
		Line += FString::Printf(TEXT("%s%s %d"), Index == 0 ? TEXT(" (") : TEXT(", "), *Kinds[Index].Kind, Kinds[Index].Kills);
	}
	Lines.Add(Kinds.Num() > 0 ? Line + TEXT(")") : Line);

	if (APoolManager::Instance)
	{
		APoolManager::Instance->DescribeState(Lines);
	}
}

void ACindermarrowGameModeBase::BeginPlay()
{
	PoolManager = Cast<APoolManager>(SpawnService(PoolManagerClass.Get(), APoolManager::StaticClass()));
	AudioManager = Cast<AAudioManager>(SpawnService(AudioManagerClass.Get(), AAudioManager::StaticClass()));
	ParticleManager = Cast<AParticleManager>(SpawnService(ParticleManagerClass.Get(), AParticleManager::StaticClass()));
	SlowMotionManager = Cast<ASlowMotionManager>(SpawnService(SlowMotionManagerClass.Get(), ASlowMotionManager::StaticClass()));
	ObjectiveMarkerManager = Cast<AObjectiveMarkerManager>(SpawnService(ObjectiveMarkerManagerClass.Get(), AObjectiveMarkerManager::StaticClass()));
	if (UWorld* World = GetWorld())
	{
		// The binding must be matched by the RemoveAll in EndPlay.
		World->OnDescribeState.AddUObject(this, &ACindermarrowGameModeBase::DescribeState);
	}
	// Comes last because it raises the Blueprint begin-play event, where a content subclass can
	// then find the services already spawned.
	Super::BeginPlay();
}

void ACindermarrowGameModeBase::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->OnDescribeState.RemoveAll(this);
	}
	PoolManager = nullptr;
	AudioManager = nullptr;
	ParticleManager = nullptr;
	SlowMotionManager = nullptr;
	ObjectiveMarkerManager = nullptr;
	Super::EndPlay(EndPlayReason);
}

AActor* ACindermarrowGameModeBase::FindPlayerStart_Implementation(AController* Player, const FString& IncomingName)
{
	return Super::FindPlayerStart_Implementation(Player, IncomingName);
}

AActor* ACindermarrowGameModeBase::ChoosePlayerStart_Implementation(AController* Player)
{
	UWorld* World = GetWorld();
	const UCindermarrowGameInstance* GameInstance = World ? Cast<UCindermarrowGameInstance>(World->GetGameInstance()) : nullptr;
	if (!GameInstance)
	{
		// Without the game's own instance there is no remembered tag to match.
		return Super::ChoosePlayerStart_Implementation(Player);
	}
	APlayerStart* Tagged = nullptr;
	for (TActorIterator<APlayerStart> It(World); It; ++It)
	{
		APlayerStart* Start = *It;
		if (Start->IsA(APlayerStartPIE::StaticClass()))
		{
			// Wins even when a tagged start was already found earlier in the loop.
			return Start;
		}
		if (Start->PlayerStartTag == GameInstance->LastPlayerStart)
		{
			// The loop goes on after a match, since a play-in-editor start may still follow; a
			// later start with the same tag replaces this one.
			Tagged = Start;
		}
	}
	return Tagged ? Tagged : Super::ChoosePlayerStart_Implementation(Player);
}
