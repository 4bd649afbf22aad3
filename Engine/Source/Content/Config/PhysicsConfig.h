#pragma once

// Reads the "Physics" section of Config/DefaultEngine.json into the physics settings:
//   "Physics": { "SubstepRate": 120, "Substeps": 4 }
// SubstepRate is the number of substeps per second of simulated time (1 to 1000); Substeps the most substeps one
// frame runs (1 to 16), so a frame longer than Substeps / SubstepRate seconds simulates only that long. Keys left
// out keep the defaults above. Errors are file:line:col and name the field.

#include "CoreMinimal.h"

class FJsonValue;
struct FPhysicsSettings;

class FPhysicsConfig
{
public:
	/** Parses the document's "Physics" section (none: the defaults); false with a "file:line:col: message" error. */
	static bool Read(const FJsonValue& EngineConfig, FPhysicsSettings& OutSettings, FString& OutError);
	/** Puts settings read by Read in force. */
	static void Install(const FPhysicsSettings& Settings);
};
