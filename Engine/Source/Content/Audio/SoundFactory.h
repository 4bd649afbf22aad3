#pragma once

// Builds USoundWave objects from "Type": "Sound" assets, named after the asset:
//   { "Type": "Sound", "Duration": seconds, "Looping": false }
// Both keys are optional: a sound of no length that does not loop.

#include "Assets/AssetLoadContext.h"
#include "CoreMinimal.h"

class FSoundFactory
{
public:
	/** The asset type this factory builds. */
	static constexpr const TCHAR* TypeName = TEXT("Sound");

	/** Builds the sound; false with a "file:line:col: message" error. */
	static bool Build(FAssetLoadContext& Context, FString& OutError);
};
