#pragma once

// FScriptedXRSystem: the headset of an input session, as GEngine->XRSystem. The session player sets the head and
// controller poses in each input phase (floor-relative); this reports them in tracking space, lowered by the eye
// height while the tracking origin is the eye. It records every SetTrackingOrigin call.

#include "CoreMinimal.h"
#include "IHeadMountedDisplay.h"
#include "IXRTrackingSystem.h"
#include "InputSession.h"

class HEADMOUNTEDDISPLAY_API FScriptedXRSystem : public IXRTrackingSystem, public IHeadMountedDisplay
{
public:
	explicit FScriptedXRSystem(const FInputSessionHeadset& InHeadset) : Headset(InHeadset) {}

	// IXRTrackingSystem
	FName GetSystemName() const override;
	IHeadMountedDisplay* GetHMDDevice() override { return this; }
	bool IsHeadTrackingAllowed() const override { return Headset.bConnected; }
	bool GetCurrentPose(int32 DeviceId, FQuat& OutOrientation, FVector& OutPosition) override;
	bool GetControllerOrientationAndPosition(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const override;
	void SetTrackingOrigin(EHMDTrackingOrigin::Type NewOrigin) override;
	EHMDTrackingOrigin::Type GetTrackingOrigin() override { return TrackingOrigin; }

	// IHeadMountedDisplay
	bool IsHMDConnected() override { return Headset.bConnected; }
	EHMDDeviceType::Type GetHMDDeviceType() const override { return Headset.DeviceType; }

	// The session's side
	/** The head's floor-relative pose from now on. */
	void SetHeadPose(const FQuat& Orientation, const FVector& Position);
	/** A controller's floor-relative pose, or that it is not tracked (its last pose is kept). */
	void SetControllerPose(EControllerHand Hand, bool bTracked, const FQuat& Orientation, const FVector& Position);
	/** Every SetTrackingOrigin call so far, in call order. */
	const TArray<EHMDTrackingOrigin::Type>& GetTrackingOriginCalls() const { return TrackingOriginCalls; }

private:
	struct FPose
	{
		bool bTracked = false;
		FQuat Orientation = FQuat::Identity;
		FVector Position = FVector::ZeroVector;
	};

	/** A floor-relative position as the tracking origin reports it. */
	FVector ToTrackingSpace(const FVector& Position) const;

	FInputSessionHeadset Headset;
	EHMDTrackingOrigin::Type TrackingOrigin = EHMDTrackingOrigin::Eye;
	TArray<EHMDTrackingOrigin::Type> TrackingOriginCalls;
	FPose Head;
	FPose Controllers[2];
};
