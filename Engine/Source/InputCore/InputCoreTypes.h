#pragma once

// The vocabulary of player input shared by the engine and the headset: which controller a hand is, and the keys
// (buttons and axes) that input mappings and input sessions name by the engine's key names.

#include "CoreMinimal.h"
#include "InputCoreTypes.generated.h"

/** Which motion controller a hand or an effect means. Only Left and Right are ever tracked. */
UENUM(BlueprintType)
enum class EControllerHand : uint8
{
	Left,
	Right,
	AnyHand,
	Pad,
	ExternalCamera,
	Gun,
	Special_1,
	Special_2,
	Special_3,
	Special_4,
	Special_5,
	Special_6,
	Special_7,
	Special_8,
	Special_9,
	Special_10,
	Special_11
};

/**
 * A button or axis of an input device, by the engine's key name ("MotionController_Right_Trigger"). Names compare
 * as FNames do, ignoring case. The engine knows the buttons and axes of the two motion controllers
 * ("MotionController_<Left|Right>_<FaceButton1..8|Shoulder|Trigger|Grip1|Grip2|Thumbstick[_Up|_Down|_Left|_Right]>"
 * and the axes "..._Thumbstick_X", "..._Thumbstick_Y", "..._TriggerAxis", "..._Grip1Axis", "..._Grip2Axis"), and
 * the touch controllers' capacitive sensors as buttons, down while touched
 * ("OculusTouch_<Left|Right>_<Thumbstick|FaceButton1|FaceButton2|Trigger|IndexPointing|ThumbUp>").
 */
struct INPUTCORE_API FKey
{
	FKey() = default;
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}

	/** True for a key name the engine knows. */
	bool IsValid() const;
	/** True for an analogue key whose value is a float (a stick axis, a trigger's travel) rather than a button. */
	bool IsFloatAxis() const;

	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return !(KeyName == Other.KeyName); }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

	FName KeyName;
};
