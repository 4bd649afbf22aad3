#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameplayStatics, Log, All);

namespace
{
	/** The maps folder a bare level name refers to. */
	const TCHAR* const MapsFolder = TEXT("/Game/Maps/");

	UWorld* WorldOf(const UObject* WorldContextObject)
	{
		if (GEngine)
		{
			return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
		}
		return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	}
}

// The player

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World || PlayerIndex != 0)
	{
		return nullptr;
	}
	return World->GetFirstPlayerController();
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Controller->GetPawn() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

APlayerCameraManager* UGameplayStatics::GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	return Controller ? Controller->PlayerCameraManager : nullptr;
}

// Game framework

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetAuthGameMode() : nullptr;
}

AGameStateBase* UGameplayStatics::GetGameState(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameState() : nullptr;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

// Time

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetDeltaSeconds() : 0.f;
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.f;
}

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
	const UWorld* World = WorldOf(WorldContextObject);
	AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
	if (!Settings)
	{
		return;
	}
	const float Stored = Settings->SetTimeDilation(TimeDilation);
	if (Stored != TimeDilation)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("Time dilation must be between %f and %f; %f was clamped to %f"),
			Settings->MinGlobalTimeDilation, Settings->MaxGlobalTimeDilation, TimeDilation, Stored);
	}
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
	return Settings ? Settings->TimeDilation : 1.f;
}

// Levels

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return;
	}
	if (LevelName.IsNone())
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("OpenLevel: no level name given"));
		return;
	}
	FString URL = LevelName.ToString();
	if (!URL.StartsWith(TEXT("/")))
	{
		URL = FString(MapsFolder) + URL;
	}
	Options.RemoveFromStart(TEXT("?"));
	if (!Options.IsEmpty())
	{
		URL += TEXT("?");
		URL += Options;
	}
	World->PendingTravelURL = URL;
}

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString)
{
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return FString();
	}
	FString Name = World->GetMapName();
	if (bRemovePrefixString && !World->StreamingLevelsPrefix.IsEmpty())
	{
		Name.RemoveFromStart(World->StreamingLevelsPrefix, ESearchCase::CaseSensitive);
	}
	return Name;
}

// Actors

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	UClass* Class = ActorClass.Get();
	if (!World || !Class)
	{
		return;
	}
	for (TActorIterator<AActor> It(World, Class); It; ++It)
	{
		OutActors.Add(*It);
	}
}

void UGameplayStatics::GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	const UWorld* World = WorldOf(WorldContextObject);
	if (!World || Tag.IsNone())
	{
		return;
	}
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		if (It->ActorHasTag(Tag))
		{
			OutActors.Add(*It);
		}
	}
}

// Deferred spawning

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	return World->SpawnActorDeferred<AActor>(ActorClass.GetRaw(), SpawnTransform, Owner, nullptr, CollisionHandlingOverride);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
	if (!Actor)
	{
		return nullptr;
	}
	Actor->FinishSpawning(SpawnTransform);
	return Actor;
}
