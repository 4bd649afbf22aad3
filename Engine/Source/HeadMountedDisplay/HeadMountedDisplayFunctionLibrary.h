#pragma once

// UHeadMountedDisplayFunctionLibrary: the headset queries game code makes. Without a headset (GEngine->XRSystem
// null) they do nothing and report zeros.

#include "HeadMountedDisplayTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "HeadMountedDisplayFunctionLibrary.generated.h"

UCLASS()
class HEADMOUNTEDDISPLAY_API UHeadMountedDisplayFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UHeadMountedDisplayFunctionLibrary() = default;

	/** Puts tracking space's origin on the floor or at the eyes; nothing without a headset. */
	UFUNCTION(BlueprintCallable)
	static void SetTrackingOrigin(TEnumAsByte<EHMDTrackingOrigin::Type> Origin);
	/** The tracking origin; the eye without a headset. */
	UFUNCTION(BlueprintPure)
	static TEnumAsByte<EHMDTrackingOrigin::Type> GetTrackingOrigin();
	/** The head's pose in tracking space; zero rotation and position without a tracked headset. */
	UFUNCTION(BlueprintPure)
	static void GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition);
};
