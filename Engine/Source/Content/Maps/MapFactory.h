#pragma once

// Parses "Type": "Map" assets into FMapData when they load: keys, actor classes (loaded and checked as placeable),
// unique names, transforms, tags and attach parents. Values that may name other actors are checked when the map is
// loaded into a world.

#include "Assets/AssetLoadContext.h"
#include "CoreMinimal.h"

class FMapFactory
{
public:
	/** The asset type this factory builds. */
	static constexpr const TCHAR* TypeName = TEXT("Map");

	/** Parses the map; false with a "file:line:col: message" error. */
	static bool Build(FAssetLoadContext& Context, FString& OutError);
};
