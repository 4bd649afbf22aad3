#pragma once

// The "Input" section of Config/DefaultEngine.json: which keys raise each action and feed each axis, by the
// engine's key names. Both lists are optional; mappings keep their authored order.
//   "Input": {
//     "ActionMappings": [ { "ActionName": "GrabLeft", "Key": "MotionController_Left_Grip1" } ],
//     "AxisMappings":   [ { "AxisName": "TeleportLeft_Y", "Key": "MotionController_Left_Thumbstick_Y", "Scale": 1.0 } ] }
// An action takes buttons only (an axis has no presses); an axis takes axes and buttons (a button reads 1 while
// down). Scale defaults to 1. Errors are file:line:col and name the field.

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"

class FJsonValue;

/** The mappings of one configuration, read and not yet in effect. */
struct FInputMappings
{
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;
};

class FInputConfig
{
public:
	/** Reads the document's "Input" section (none: no mappings) without installing it; false with a
	 *  "file:line:col: message" error. */
	static bool ReadEngineConfig(const FJsonValue& EngineConfig, FInputMappings& OutMappings, FString& OutError);
	/** Makes the mappings the project's (UInputSettings): player controllers created from now on copy them. */
	static void Install(FInputMappings Mappings);
};
