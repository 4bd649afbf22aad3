#pragma once

// FAnimNotifyEvent: one notify of an animation sequence. When playback passes its time it either calls a reflected
// function by name on the playing mesh's owner, or, naming no function, is handed to the script notify hook under its
// name (FAnimNotifyHooks).

#include "Animation/AnimNotifyArguments.h"
#include "CoreMinimal.h"

struct ENGINE_API FAnimNotifyEvent
{
	/** Seconds from the start of the sequence. */
	float TriggerTime = 0.f;
	/** The notify's name: what script Notify triggers listen for when it calls no function. */
	FName NotifyName;
	/** The BlueprintCallable function called on the mesh's owner; None for a named notify. */
	FName FunctionName;
	/** Values for the function's parameters; null when it takes none or the notify calls nothing. */
	TSharedPtr<const FAnimNotifyArguments> Arguments;

	/** When the notify fires, in seconds from the start. */
	float GetTriggerTime() const { return TriggerTime; }
	/** True for a notify that calls a function rather than a script trigger. */
	bool CallsFunction() const { return !FunctionName.IsNone(); }
};
