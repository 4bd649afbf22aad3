/*
 * Holds floor-relative poses for the head and the two hands and answers tracking queries from
 * them. The setters store positions as given and the eye-height offset is applied on each read, so
 * a new tracking origin takes effect at the next query without the poses being set again.
 */
#include "ScriptedXRSystem.h"

FName FScriptedXRSystem::GetSystemName() const
{
	static const FName Name(TEXT("ScriptedXR"));
	return Name;
}

bool FScriptedXRSystem::GetCurrentPose(int32 DeviceId, FQuat& OutOrientation, FVector& OutPosition)
{
	if (DeviceId != HMDDeviceId || !IsHeadTrackingAllowed())
	{
		OutOrientation = FQuat::Identity;
		OutPosition = FVector::ZeroVector;
		return false;
	}
	OutOrientation = Head.Orientation;
	OutPosition = ToTrackingSpace(Head.Position);
	return true;
}

bool FScriptedXRSystem::GetControllerOrientationAndPosition(EControllerHand Hand, FRotator& OutOrientation, FVector& OutPosition) const
{
	if ((Hand != EControllerHand::Left && Hand != EControllerHand::Right) || !Headset.bConnected)
	{
		// Unlike GetCurrentPose, a failed query leaves both outputs unwritten, so callers must
		// test the result before using them.
		return false;
	}
	const FPose& Pose = Controllers[Hand == EControllerHand::Left ? 0 : 1];
	if (!Pose.bTracked)
	{
		return false;
	}
	OutOrientation = Pose.Orientation.Rotator();
	OutPosition = ToTrackingSpace(Pose.Position);
	return true;
}

void FScriptedXRSystem::SetTrackingOrigin(EHMDTrackingOrigin::Type NewOrigin)
{
	TrackingOriginCalls.Add(NewOrigin);
	TrackingOrigin = NewOrigin;
}

void FScriptedXRSystem::SetHeadPose(const FQuat& Orientation, const FVector& Position)
{
	Head.bTracked = true;
	Head.Orientation = Orientation;
	Head.Position = Position;
}

void FScriptedXRSystem::SetControllerPose(EControllerHand Hand, bool bTracked, const FQuat& Orientation, const FVector& Position)
{
	if (Hand != EControllerHand::Left && Hand != EControllerHand::Right)
	{
		return;
	}
	FPose& Pose = Controllers[Hand == EControllerHand::Left ? 0 : 1];
	Pose.bTracked = bTracked;
	if (bTracked)
	{
		Pose.Orientation = Orientation;
		Pose.Position = Position;
	}
}

FVector FScriptedXRSystem::ToTrackingSpace(const FVector& Position) const
{
	// With an EyeHeight of 160, a head stored at Z 170 is reported at Z 10 from the eye origin and
	// at Z 170 from the others.
	return TrackingOrigin == EHMDTrackingOrigin::Eye ? Position - FVector(0.f, 0.f, Headset.EyeHeight) : Position;
}
