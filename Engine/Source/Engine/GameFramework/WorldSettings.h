#pragma once

// AWorldSettings: the per-level settings actor, always the first actor of a world: kill height, world bounds checks,
// gravity, global time dilation and its bounds, and the map's game-mode override.

#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"
#include "WorldSettings.generated.h"

class AGameModeBase;

UCLASS(NotPlaceable)
class ENGINE_API AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings();

	/** Actors whose root falls below this height are handled by OnFellBelowKillZ. */
	UPROPERTY(EditAnywhere)
	float KillZ;

	/** Whether the kill-height and world-bounds checks run. */
	UPROPERTY(EditAnywhere)
	bool bEnableWorldBoundsChecks = true;

	/** Whether GlobalGravityZ overrides the default gravity. */
	UPROPERTY(EditAnywhere)
	bool bGlobalGravitySet = false;

	/** Gravity along Z in cm/s^2 when set. */
	UPROPERTY(EditAnywhere)
	float GlobalGravityZ = 0.f;

	/** Global time dilation; written through SetTimeDilation, which clamps it. */
	UPROPERTY(EditAnywhere)
	float TimeDilation = 1.f;

	UPROPERTY(EditAnywhere)
	float MinGlobalTimeDilation = 0.0001f;

	UPROPERTY(EditAnywhere)
	float MaxGlobalTimeDilation = 20.f;

	/** The map's game mode, overriding the configured one when set. */
	UPROPERTY(EditAnywhere)
	TSubclassOf<AGameModeBase> DefaultGameMode;

	/** Stores the dilation clamped to [MinGlobalTimeDilation, MaxGlobalTimeDilation] and returns what was stored. */
	float SetTimeDilation(float NewTimeDilation);
	/** The dilation the world applies to its delta. */
	float GetEffectiveTimeDilation() const { return TimeDilation; }
	/** GlobalGravityZ when set, otherwise the default -980. */
	float GetGravityZ() const;
};
