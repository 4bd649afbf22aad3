#include "CindermarrowGameModeBase.h"

#include "CindermarrowGameInstance.h"
#include "Core/Audio/AudioManager.h"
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
	if (!Prefix.IsEmpty() && MapName.StartsWith(Prefix))
	{
		MapName = MapName.Mid(Prefix.Len());
	}
	UGameplayStatics::OpenLevel(this, FName(*MapName), true, FString());
}

AActor* ACindermarrowGameModeBase::SpawnService(UClass* ServiceClass, UClass* ExpectedBase)
{
	UWorld* World = GetWorld();
	if (!World || !ServiceClass || !ServiceClass->IsChildOf(ExpectedBase))
	{
		return nullptr;
	}
	const FVector Location = FVector::ZeroVector;
	const FRotator Rotation = FRotator::ZeroRotator;
	return World->SpawnActor(ServiceClass, &Location, &Rotation);
}

void ACindermarrowGameModeBase::BeginPlay()
{
	PoolManager = Cast<APoolManager>(SpawnService(PoolManagerClass.Get(), APoolManager::StaticClass()));
	AudioManager = Cast<AAudioManager>(SpawnService(AudioManagerClass.Get(), AAudioManager::StaticClass()));
	ParticleManager = Cast<AParticleManager>(SpawnService(ParticleManagerClass.Get(), AParticleManager::StaticClass()));
	SlowMotionManager = Cast<ASlowMotionManager>(SpawnService(SlowMotionManagerClass.Get(), ASlowMotionManager::StaticClass()));
	ObjectiveMarkerManager = Cast<AObjectiveMarkerManager>(SpawnService(ObjectiveMarkerManagerClass.Get(), AObjectiveMarkerManager::StaticClass()));
	Super::BeginPlay();
}

void ACindermarrowGameModeBase::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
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
		return Super::ChoosePlayerStart_Implementation(Player);
	}
	APlayerStart* Tagged = nullptr;
	for (TActorIterator<APlayerStart> It(World); It; ++It)
	{
		APlayerStart* Start = *It;
		if (Start->IsA(APlayerStartPIE::StaticClass()))
		{
			return Start;
		}
		if (Start->PlayerStartTag == GameInstance->LastPlayerStart)
		{
			Tagged = Start;
		}
	}
	return Tagged ? Tagged : Super::ChoosePlayerStart_Implementation(Player);
}
