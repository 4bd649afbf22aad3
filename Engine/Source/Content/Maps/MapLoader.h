#pragma once

// Loads a map into a world: the placed actors are created in map order with their class values, then each gets
// its own values (which may name any placed actor, forward references included, or its own subobjects), tags and
// root transform; then the attach parents are set, keeping world transforms, and the world initialises the actors.

#include "CoreMinimal.h"

class FMapData;
class UClass;
class UWorld;

class FMapLoader
{
public:
	/** Loads the map at MapPath ("/Game/Maps/Demo") into World; false with a "file:line:col: message" error. */
	static bool LoadMap(UWorld* World, const FString& MapPath, FString& OutError);
	/** As above for a map already parsed. */
	static bool LoadMap(UWorld* World, const FMapData& Map, FString& OutError);

	/** The parsed map at MapPath, loading it on first use; null with the error (also for assets of other kinds). */
	static const FMapData* FindMapData(const FString& MapPath, FString& OutError);
	/** True when MapPath names a map that parses. */
	static bool MapExists(const FString& MapPath);
	/** The map's game-mode override, or null (also when it does not load). */
	static UClass* GetGameModeOverride(const FString& MapPath);
};
