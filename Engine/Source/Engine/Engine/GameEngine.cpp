/*
 * Runs the game with one world at a time, under a game instance that outlives the worlds. LoadMap,
 * which calls Init if needed, replaces the current world and brings the new one up to StartPlay.
 * Tick advances that world and then carries out any travel requested through its PendingTravelURL.
 */
#include "Engine/GameEngine.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "GameMapsSettings.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameEngine, Log, All);

namespace
{
	/** Splits "/Game/Maps/Demo?Option=1" into the map path and the options. */
	void SplitURL(const FString& URL, FString& OutMapPath, FString& OutOptions)
	{
		if (!URL.Split(TEXT("?"), &OutMapPath, &OutOptions))
		{
			OutMapPath = URL;
			OutOptions.Empty();
		}
	}

	/** "/Game/Maps/Demo" -> "Demo". */
	FString ShortMapName(const FString& MapPath)
	{
		int32 Slash = INDEX_NONE;
		// "/Game/Maps/Demo.Demo" becomes "Demo.Demo" after the last slash, then "Demo" before the
		// first dot. A path ending in a slash leaves nothing and is named "Untitled".
		FString Name = MapPath.FindLastChar('/', Slash) ? MapPath.Mid(Slash + 1) : MapPath;
		int32 Dot = INDEX_NONE;
		if (Name.FindChar('.', Dot))
		{
			Name = Name.Left(Dot);
		}
		return Name.IsEmpty() ? FString(TEXT("Untitled")) : Name;
	}

	/** Creates an object that belongs to no world, so no teardown frees it. */
	template <typename T>
	T* NewObjectOutsideWorlds(UClass* Class)
	{
		FUObjectArray& Objects = FUObjectArray::Get();
		UObject* const Current = Objects.GetCurrentTransientWorld();
		Objects.SetCurrentTransientWorld(nullptr);
		T* Object = NewObject<T>(GetTransientPackage(), Class);
		Objects.SetCurrentTransientWorld(Current);
		return Object;
	}
}

// Run

UGameEngine* UGameEngine::Create()
{
	return NewObjectOutsideWorlds<UGameEngine>(UGameEngine::StaticClass());
}

void UGameEngine::Init()
{
	if (bInitialized)
	{
		return;
	}
	// The flag and GEngine are set before the instance exists, so its Init can already use
	// GEngine, and a nested Init returns at once.
	bInitialized = true;
	GEngine = this;

	UClass* InstanceClass = GameInstanceClass.Get();
	if (!InstanceClass)
	{
		InstanceClass = UGameMapsSettings::Get()->GameInstanceClass;
	}
	if (!InstanceClass || !InstanceClass->IsChildOf(UGameInstance::StaticClass()) || InstanceClass->HasAnyClassFlags(CLASS_Abstract))
	{
		if (InstanceClass)
		{
			UE_LOG(LogGameEngine, Warning, TEXT("%s cannot be the game instance; using UGameInstance"), *InstanceClass->GetName());
		}
		InstanceClass = UGameInstance::StaticClass();
	}
	GameInstance = NewObjectOutsideWorlds<UGameInstance>(InstanceClass);
	GameInstance->Init();
}

bool UGameEngine::LoadMap(const FString& URL, FString& OutError)
{
	OutError.Empty();
	if (!bInitialized)
	{
		Init();
	}
	// The old world goes before the new one is made, so a load that fails later leaves no world to
	// return to.
	TearDownWorld(EEndPlayReason::LevelTransition);

	FString MapPath;
	FString Options;
	SplitURL(URL, MapPath, Options);
	const FString MapName = ShortMapName(MapPath);

	// The map: placed actors created, valued and initialised.
	UWorld* World = UWorld::CreateWorld(FName(MapName), Seed, GameInstance);
	// Stored this early so that TearDownWorld finds the new world on the failure paths below.
	GameWorld = World;
	GameInstance->SetWorld(World);
	UGameInstance* const Instance = GameInstance;
	World->AddPhaseHook(EWorldPhase::Teardown, [Instance, World](float) {
		// The instance outlives the world: it must not count as one of the world's objects when they are freed.
		if (Instance->GetWorld() == World)
		{
			Instance->SetWorld(nullptr);
		}
	});
	if (FEngineContentHooks::LoadMap && !MapPath.IsEmpty())
	{
		if (!FEngineContentHooks::LoadMap(World, MapPath, OutError))
		{
			if (OutError.IsEmpty())
			{
				OutError = FString::Printf(TEXT("%s: the map could not be loaded"), *MapPath);
			}
			TearDownWorld(EEndPlayReason::Quit);
			return false;
		}
	}
	World->InitializePlacedActors();

	// The game mode: the map's own, else the one given in code, else the configured one.
	UClass* GameModeClass = World->GetWorldSettings()->DefaultGameMode.Get();
	if (!GameModeClass)
	{
		GameModeClass = DefaultGameModeClass.Get();
	}
	if (!GameModeClass)
	{
		UClass* Configured = UGameMapsSettings::Get()->GlobalDefaultGameMode;
		// A configured class that is not a game mode counts as unset and falls through to
		// AGameModeBase.
		GameModeClass = Configured && Configured->IsChildOf(AGameModeBase::StaticClass()) ? Configured : nullptr;
	}
	if (!GameModeClass)
	{
		GameModeClass = AGameModeBase::StaticClass();
	}
	AGameModeBase* GameMode = Cast<AGameModeBase>(World->SpawnActor(GameModeClass, static_cast<const FTransform*>(nullptr)));
	if (!GameMode)
	{
		OutError = FString::Printf(TEXT("%s: the game mode %s could not be spawned"), *MapPath, *GameModeClass->GetName());
		TearDownWorld(EEndPlayReason::Quit);
		return false;
	}
	// Set before InitGame, so code run from there can already reach the mode through the world.
	World->AuthorityGameMode = GameMode;
	FString GameError;
	GameMode->InitGame(MapName, Options, GameError);
	// An InitGame error is only logged and loading goes on. A failed login is treated alike: play
	// starts without a player and LoadMap still returns true.
	if (!GameError.IsEmpty())
	{
		UE_LOG(LogGameEngine, Error, TEXT("%s: InitGame: %s"), *MapPath, *GameError);
	}

	// Login: the controller with its camera manager, a pawn at a start, possessed; then the first view.
	FString LoginError;
	APlayerController* Player = GameMode->Login(FString(), Options, LoginError);
	if (Player)
	{
		GameMode->PostLogin(Player);
		if (Player->PlayerCameraManager)
		{
			// The zero delta sets up a first view without advancing time, before StartPlay runs.
			Player->PlayerCameraManager->UpdateCamera(0.f);
		}
	}
	else
	{
		UE_LOG(LogGameEngine, Error, TEXT("%s: login failed: %s"), *MapPath, *LoginError);
	}

	GameMode->StartPlay();
	return true;
}

void UGameEngine::Tick(float RealDeltaSeconds)
{
	// A travel error lasts until the next tick, so callers have to read it before then.
	TravelError.Empty();
	if (!GameWorld)
	{
		return;
	}
	GameWorld->Tick(RealDeltaSeconds);
	// Travel waits until the world's tick has returned, because LoadMap destroys the world that
	// was ticking.
	ProcessPendingTravel();
}

void UGameEngine::Shutdown()
{
	TearDownWorld(EEndPlayReason::Quit);
	if (GameInstance)
	{
		GameInstance->Shutdown();
	}
	// Leaves the global alone if another engine has since taken it over.
	if (GEngine == this)
	{
		GEngine = nullptr;
	}
	bInitialized = false;
}

// Internals

void UGameEngine::TearDownWorld(EEndPlayReason::Type Reason)
{
	UWorld* World = GameWorld;
	if (!World)
	{
		return;
	}
	// Cleared first, so code run by DestroyWorld finds no current world and a nested teardown
	// returns early.
	GameWorld = nullptr;
	World->DestroyWorld(Reason);
	if (GameInstance && GameInstance->GetWorld() == World)
	{
		GameInstance->SetWorld(nullptr);
	}
}

void UGameEngine::ProcessPendingTravel()
{
	if (!GameWorld || GameWorld->PendingTravelURL.IsEmpty())
	{
		return;
	}
	// Copied, because LoadMap destroys the world that holds the string.
	const FString URL = GameWorld->PendingTravelURL;
	// Emptied before the map check; otherwise a missing map would be tried again every tick.
	GameWorld->PendingTravelURL.Empty();
	FString MapPath;
	FString Options;
	SplitURL(URL, MapPath, Options);
	// Checked here because LoadMap tears the current world down before it tries the new map.
	// Without a MapExists hook the travel goes straight to LoadMap.
	if (FEngineContentHooks::MapExists && !FEngineContentHooks::MapExists(MapPath))
	{
		TravelError = FString::Printf(TEXT("OpenLevel: the map %s does not exist; staying in %s"), *MapPath, *GameWorld->GetMapName());
		UE_LOG(LogGameEngine, Error, TEXT("%s"), *TravelError);
		return;
	}
	FString Error;
	if (!LoadMap(URL, Error))
	{
		TravelError = Error;
		UE_LOG(LogGameEngine, Error, TEXT("OpenLevel: %s"), *Error);
	}
}
