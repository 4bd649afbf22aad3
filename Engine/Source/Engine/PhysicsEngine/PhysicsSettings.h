#pragma once

// FPhysicsSettings: how the physics step divides a frame, from the "Physics" section of the engine configuration.
// Every world's scene reads them at each step, so a configuration installed while a world lives applies from its
// next frame.

#include "CoreMinimal.h"

struct ENGINE_API FPhysicsSettings
{
	/** Substeps per second of simulated time: a frame of DeltaSeconds runs ceil(DeltaSeconds × SubstepRate). */
	float SubstepRate = 120.f;
	/** The most substeps one frame runs; a longer frame simulates only MaxSubsteps / SubstepRate seconds. */
	int32 MaxSubsteps = 4;

	/** The settings in force. */
	static const FPhysicsSettings& Get();
	/** Installs settings (configuration load); Reset goes back to the defaults. */
	static void Set(const FPhysicsSettings& Settings);
	static void Reset() { Set(FPhysicsSettings()); }
};
