#pragma once

// Reads the "Navigation" section of Config/DefaultEngine.json: the agent and voxel sizes navigation meshes are
// built with, in centimetres and degrees. Every key is optional and keeps the engine's default when left out:
//   "Navigation": { "AgentRadius": 34, "AgentHeight": 144, "AgentMaxStepHeight": 35, "AgentMaxSlope": 44,
//                   "CellSize": 19, "CellHeight": 10 }
// Errors are file:line:col and name the field.

#include "AI/Navigation/NavMeshBuildSettings.h"
#include "CoreMinimal.h"

class FJsonValue;

class FNavigationConfig
{
public:
	/** Parses a section into settings; false with a "file:line:col: message" error. */
	static bool Read(const FJsonValue& Section, FNavMeshBuildSettings& OutSettings, FString& OutError);
	/** Reads the document's "Navigation" section (none: the defaults) without installing it. */
	static bool ReadEngineConfig(const FJsonValue& EngineConfig, FNavMeshBuildSettings& OutSettings, FString& OutError);
	/** Makes the settings the ones every navigation mesh is built with from now on. */
	static void Install(const FNavMeshBuildSettings& Settings);
};
