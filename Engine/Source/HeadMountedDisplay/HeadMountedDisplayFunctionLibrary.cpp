/*
 * Looks up the engine's tracking system on every call and keeps no pointer to it, so a headset
 * installed or removed between calls takes effect at once.
 */
#include "HeadMountedDisplayFunctionLibrary.h"

#include "Engine/Engine.h"
#include "IXRTrackingSystem.h"

namespace
{
	IXRTrackingSystem* GetXRSystem()
	{
		return GEngine ? GEngine->XRSystem.get() : nullptr;
	}
}

void UHeadMountedDisplayFunctionLibrary::SetTrackingOrigin(TEnumAsByte<EHMDTrackingOrigin::Type> Origin)
{
	if (IXRTrackingSystem* XRSystem = GetXRSystem())
	{
		XRSystem->SetTrackingOrigin(Origin);
	}
}

TEnumAsByte<EHMDTrackingOrigin::Type> UHeadMountedDisplayFunctionLibrary::GetTrackingOrigin()
{
	IXRTrackingSystem* XRSystem = GetXRSystem();
	return XRSystem ? XRSystem->GetTrackingOrigin() : EHMDTrackingOrigin::Eye;
}

void UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition)
{
	// The outputs are set before the lookup because the pose call may be skipped. The position is
	// filled in directly, while the rotation comes as a quaternion and is converted only on
	// success.
	DeviceRotation = FRotator::ZeroRotator;
	DevicePosition = FVector::ZeroVector;
	IXRTrackingSystem* XRSystem = GetXRSystem();
	FQuat Orientation;
	if (XRSystem && XRSystem->IsHeadTrackingAllowed() && XRSystem->GetCurrentPose(IXRTrackingSystem::HMDDeviceId, Orientation, DevicePosition))
	{
		DeviceRotation = Orientation.Rotator();
	}
}
