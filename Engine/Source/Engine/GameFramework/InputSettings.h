#pragma once

// The project's input mappings (the "Input" section of Config/DefaultEngine.json): which keys raise each action
// and feed each axis. A player controller copies them when it is created.

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/Object.h"
#include "InputSettings.generated.h"

UCLASS(Config=Input)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	/** The settings of the run; filled by the configuration loader at start-up. */
	static UInputSettings* GetInputSettings();

	/** Actions to keys, in authored order. */
	TArray<FInputActionKeyMapping> ActionMappings;
	/** Axes to keys with scales, in authored order. */
	TArray<FInputAxisKeyMapping> AxisMappings;
};
