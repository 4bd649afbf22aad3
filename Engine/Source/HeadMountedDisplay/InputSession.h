#pragma once

// FInputSession: a scripted play session of the headset and both controllers over real time, as the input
// session player plays it. Poses are in tracking space: floor-relative, in centimetres. A pose track interpolates
// between its keys (locations linearly, rotations spherically) and holds its first key before it and its last
// after it. A key event applies at the first frame whose real time reaches its time; an axis keeps its value until
// the key's next axis entry. Times never decrease within a list; entries with equal times apply in list order.
//
// A test builds one in a few lines:
//     FInputSession Session;
//     Session.Headset = { .bPresent = true, .bConnected = true, .DeviceType = EHMDDeviceType::DT_OculusRift };
//     Session.Head.Add({ .Time = 0.f, .Location = FVector(0, 0, 170) });
//     Session.Keys.Add({ .Time = 0.5f, .Key = "MotionController_Right_Trigger", .bPressed = true });

#include "CoreMinimal.h"
#include "HeadMountedDisplayTypes.h"
#include "InputCoreTypes.h"

/** The headset of a session, the same for the whole session. */
struct FInputSessionHeadset
{
	/** Whether there is a headset at all; without one GEngine->XRSystem stays null. */
	bool bPresent = false;
	/** Whether the headset reports itself connected; nothing is tracked without it. */
	bool bConnected = false;
	EHMDDeviceType::Type DeviceType = EHMDDeviceType::DT_OculusRift;
	/** The eye height above the floor; with the Eye tracking origin poses are reported this much lower. */
	float EyeHeight = 160.f;
};

/** A key of a pose track: where the head or a controller is from a time on. */
struct FInputSessionPose
{
	float Time = 0.f;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	/** Controllers only (the head is always tracked): whether the controller is tracked from this key on. An
	 *  untracked key's pose is not used: the controller keeps where it was last tracked. */
	bool bTracked = true;
};

/** A press or release of a button. */
struct FInputSessionKeyEvent
{
	float Time = 0.f;
	FKey Key;
	bool bPressed = true;
};

/** A value of an axis key, held until the key's next entry. */
struct FInputSessionAxisEvent
{
	float Time = 0.f;
	FKey Key;
	float Value = 0.f;
};

struct HEADMOUNTEDDISPLAY_API FInputSession
{
	FInputSessionHeadset Headset;

	// Pose tracks
	TArray<FInputSessionPose> Head;
	TArray<FInputSessionPose> Left;
	TArray<FInputSessionPose> Right;

	TArray<FInputSessionKeyEvent> Keys;
	TArray<FInputSessionAxisEvent> Axes;

	/** Empty when the session can be played; otherwise what is wrong, naming the entry ("Keys[2].Key: ..."). */
	FString Validate() const;
};
