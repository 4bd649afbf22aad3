#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "SlowMotionSetting.generated.h"

/** How one slow-motion effect eases the world's time dilation down and back; carried by bullets and skulls. */
USTRUCT(BlueprintType)
struct CINDERMARROW_API FSlowMotionSetting
{
	GENERATED_BODY()

	/** Length of the effect; its timer runs for this value times the target, in game seconds. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeDilationDuration = 0.f;

	/** Global time dilation reached while the effect runs. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeDilationSlowdownTarget = 1.f;

	/** Dilation units per second at which the dilation falls toward a lower target. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeDilationSlowdownSpeed = 0.f;

	/** Dilation units per second at which the dilation rises toward a higher target, back to 1 included. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeDilationSpeedupSpeed = 0.f;
};
