#pragma once

// The "Input" section of Config/DefaultEngine.json. Nothing reads input mappings yet, so the section takes no keys:
// a mapping written now would be silently ignored. The input work reads its keys here as strictly as "Collision".

#include "CoreMinimal.h"

class FJsonValue;

class FInputConfig
{
public:
	/** Checks the document's "Input" section, when it has one; false with a "file:line:col: message" error. */
	static bool Load(const FJsonValue& EngineConfig, FString& OutError);
};
