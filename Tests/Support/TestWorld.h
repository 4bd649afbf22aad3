#pragma once

// FTestWorld: a level built the way the program builds one: a game engine with its game instance, a seeded world
// loading a map (through the content loader when one is installed, else empty), the game mode, the player's login
// and begin play. Steps frames at the runner's 1/90 s, captures the log, and tears everything down when it goes.

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Support/BareWorld.h"
#include "Support/LogCapture.h"

class AGameModeBase;
class APawn;
class APlayerController;
class UEngine;
class UGameEngine;
class UGameInstance;

/** What an FTestWorld is built from; unset classes come from the configuration, as in the program. */
struct FTestWorldOptions
{
	/** The map ("/Game/Maps/Demo"); empty, or without a content loader, gives an empty world. */
	FString Map;
	/** The game mode of maps without their own; null: the configured one (else AGameModeBase). */
	UClass* GameModeClass = nullptr;
	/** The game instance; null: the configured one (else UGameInstance). */
	UClass* GameInstanceClass = nullptr;
	/** Seeds every world of the run. */
	uint32 Seed = 1;
};

class FTestWorld
{
public:
	/** The runner's fixed frame. */
	static constexpr float FrameSeconds = FBareWorld::FrameSeconds;

	explicit FTestWorld(const FTestWorldOptions& Options = FTestWorldOptions());
	~FTestWorld();
	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	/** False when the map could not be loaded; GetError says why. */
	bool IsReady() const { return GetWorld() != nullptr; }
	const FString& GetError() const { return Error; }

	// The run
	/** The current world; a level change replaces it. */
	UWorld* GetWorld() const;
	UGameEngine* GetEngine() const { return Engine; }
	UGameInstance* GetGameInstance() const;
	AGameModeBase* GetGameMode() const;
	template <typename T>
	T* GetGameMode() const
	{
		return Cast<T>(GetGameMode());
	}
	APlayerController* GetPlayerController() const;
	APawn* GetPawn() const;
	template <typename T>
	T* GetPawn() const
	{
		return Cast<T>(GetPawn());
	}

	// Time
	/** Runs whole frames of FrameSeconds, level changes included. */
	void Tick(int32 Frames = 1);
	/** Runs the frames that cover the seconds. */
	void TickSeconds(float Seconds);
	/** The number of frames that cover the seconds. */
	static int32 FramesFor(float Seconds);

	// Actors
	/** Spawns an actor in the current world. */
	template <typename T>
	T* Spawn(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		UWorld* World = GetWorld();
		return World ? World->SpawnActor<T>(Class, Location, Rotation) : nullptr;
	}

	/** Every log line since the world was created. */
	FLogCapture Log;

private:
	UGameEngine* Engine = nullptr;
	UEngine* PreviousEngine = nullptr;
	FString Error;
};
