#pragma once

// The project's game settings (Config/DefaultGame.json): which game mode and game instance a run uses, the map it
// opens and the input session it plays. Also the hooks through which the engine reaches the content loader, which
// the engine itself cannot include.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameMapsSettings.generated.h"

class UWorld;

UCLASS(Config=Game)
class ENGINE_API UGameMapsSettings : public UObject
{
	GENERATED_BODY()

public:
	/** The settings of the run; filled by the configuration loader at start-up. */
	static UGameMapsSettings* Get();

	/** The game mode of maps without an override of their own; null when the project names none. */
	UPROPERTY()
	UClass* GlobalDefaultGameMode = nullptr;

	/** The game instance class created at start-up; null when the project names none. */
	UPROPERTY()
	UClass* GameInstanceClass = nullptr;

	/** The map a run opens when no other is asked for ("/Game/Maps/Demo"); empty when none. */
	UPROPERTY()
	FString GameDefaultMap;

	/** The input session a run plays when no other is asked for ("/Game/Input/Demo"); empty when none. */
	UPROPERTY()
	FString DefaultInputSession;
};

/** What the content loader installs at start-up; empty until then. */
struct ENGINE_API FEngineContentHooks
{
	/** Loads a map ("/Game/Maps/Demo") into the world: placed actors created, valued and initialised. False with
	 *  a "file:line:col: message" error. */
	static TFunction<bool(UWorld* World, const FString& MapPath, FString& OutError)> LoadMap;
	/** True when the path names a loadable map. */
	static TFunction<bool(const FString& MapPath)> MapExists;
	/** The game-mode override of a map, or null when the map names none (or cannot be loaded). */
	static TFunction<UClass*(const FString& MapPath)> GetMapGameMode;
};
