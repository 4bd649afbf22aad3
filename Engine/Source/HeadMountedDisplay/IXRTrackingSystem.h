#pragma once

// IXRTrackingSystem: what tracks the player's head and hands (GEngine->XRSystem, null without a headset). Poses are
// in tracking space, relative to the tracking origin, in centimetres.

#include "CoreMinimal.h"
#include "HeadMountedDisplayTypes.h"
#include "InputCoreTypes.h"

class IHeadMountedDisplay;

class HEADMOUNTEDDISPLAY_API IXRTrackingSystem
{
public:
	/** The device id of the headset in GetCurrentPose. */
	static constexpr int32 HMDDeviceId = 0;

	virtual ~IXRTrackingSystem() = default;

	/** The system's name. */
	virtual FName GetSystemName() const = 0;
	/** The headset, or null. */
	virtual IHeadMountedDisplay* GetHMDDevice() = 0;
	/** Whether head poses are tracked now (a connected headset). */
	virtual bool IsHeadTrackingAllowed() const = 0;
	/** A device's pose; false (and the identity at the origin) when it is not tracked. */
	virtual bool GetCurrentPose(int32 DeviceId, FQuat& OutOrientation, FVector& OutPosition) = 0;
	/** A hand's controller pose; false while that controller is not tracked (only Left and Right ever are). */
	virtual bool GetControllerOrientationAndPosition(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const = 0;

	// Tracking origin
	virtual void SetTrackingOrigin(EHMDTrackingOrigin::Type NewOrigin) = 0;
	virtual EHMDTrackingOrigin::Type GetTrackingOrigin() = 0;
};
