#pragma once

// A map as parsed when its asset loads: world settings values, the game-mode override and the placed actors in map
// order. Loading it into a world creates them (see FMapLoader).

#include "Assets/AssetData.h"
#include "CoreMinimal.h"
#include "Json/JsonValue.h"
#include "Maps/PlacedActorData.h"

#include <memory>

class UClass;

class FMapData : public FAssetData
{
public:
	/** The map's path, "/Game/Maps/Demo". */
	FString Path;
	/** The map's short name, "Demo". */
	FString MapName;
	/** The file as messages name it. */
	FString FileName;
	/** The parsed file, which the value pointers below point into. */
	std::shared_ptr<const FJsonValue> Document;
	/** {"Property": value} for the world settings; null when not written. */
	const FJsonValue* WorldSettings = nullptr;
	/** The level bindings, a "Script" list; null when not written. */
	const FJsonValue* Script = nullptr;
	/** The actors in map order, which is their world, begin-play and tick order. */
	TArray<FPlacedActorData> Actors;

	/** Adds an actor at the end of the map order; its name must be new to the map. */
	void AddActor(FPlacedActorData Actor);

	/** The game mode the map asks for instead of the project's, or null. */
	UClass* GetGameModeOverride() const { return GameModeOverride; }
	/** Set while the map is parsed. */
	void SetGameModeOverride(UClass* InClass) { GameModeOverride = InClass; }

	/** The index of the actor with this name, or INDEX_NONE. */
	int32 FindActor(FName Name) const;

private:
	UClass* GameModeOverride = nullptr;
	/** The index of each actor by name, so that lookups stay cheap in large maps. */
	TMap<FName, int32> ActorIndex;
};
