#pragma once

// UGameEngine: the engine of a game run. It creates the game instance once, loads maps into fresh worlds in the
// engine's start-up order (map, game mode and game state, login, begin play), ticks the current world and carries
// out level changes at the end of a frame. The game instance survives every level change.

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"
#include "GameEngine.generated.h"

class AGameModeBase;
class UGameInstance;
class UWorld;

UCLASS(Config=Engine, Transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_BODY()

public:
	UGameEngine() = default;

	/** Creates the engine object of a run, outside any world so that no teardown frees it. */
	static UGameEngine* Create();

	// Set before Init and LoadMap
	/** Seeds every world of the run, the first and each one a level change opens. */
	uint32 Seed = 1;
	/** Used in place of the configured game instance class when set. */
	TSubclassOf<UGameInstance> GameInstanceClass;
	/** Used in place of the configured game mode when set; a map's own game mode still wins. */
	TSubclassOf<AGameModeBase> DefaultGameModeClass;

	// Run
	/** Becomes GEngine, creates the game instance (configured class, else the base) outside any world and runs its
	 *  Init. */
	virtual void Init();
	/**
	 * Replaces the current world (ending its play as a level transition) with a new one that loads the map
	 * ("/Game/Maps/Demo", optionally "?options"): placed actors through the content loader when one is installed
	 * (an empty world otherwise), the game mode and game state, the player's login, then begin play. False with a
	 * message when the map cannot be loaded; there is no world then.
	 */
	virtual bool LoadMap(const FString& URL, FString& OutError);
	/** Runs one frame of the current world, then a level change asked for during it. */
	virtual void Tick(float RealDeltaSeconds);
	/** Ends play on the current world (quit), frees it and shuts the game instance down. */
	virtual void Shutdown();

	// State
	/** The world being played, or null. */
	UWorld* GetGameWorld() const { return GameWorld; }
	UGameInstance* GetGameInstance() const { return GameInstance; }
	/** Why the level change asked for in the last Tick failed; empty when none was asked for or it worked. */
	const FString& GetTravelError() const { return TravelError; }

private:
	/** Ends play on the current world with the reason and frees it. */
	void TearDownWorld(EEndPlayReason::Type Reason);
	/** Carries out the level change the current world asked for, if any. */
	void ProcessPendingTravel();

	UGameInstance* GameInstance = nullptr;
	UWorld* GameWorld = nullptr;
	FString TravelError;
	bool bInitialized = false;
};
