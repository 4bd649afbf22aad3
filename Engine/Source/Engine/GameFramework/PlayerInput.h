#pragma once

// UPlayerInput: the local player's keys. It holds which buttons are down and what each axis reads, takes this
// frame's presses and releases, and once a frame runs them through the player controller's input stack: from the
// highest component down, a binding whose action or axis is mapped to the key takes it, and a consuming binding
// hides the key from the components below. Handlers run after the whole stack was walked: actions in the order the
// key events happened, then axes.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "Templates/UnrealTemplate.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class UInputComponent;
struct FInputActionBinding;
struct FInputAxisBinding;

/** A key that raises an action: each press and release of the key is a press and release of the action. */
struct ENGINE_API FInputActionKeyMapping
{
	FInputActionKeyMapping() = default;
	FInputActionKeyMapping(const FName InActionName, const FKey InKey) : ActionName(InActionName), Key(InKey) {}

	FName ActionName;
	FKey Key;
};

/** A key that feeds an axis: the axis is the sum of each of its keys' value times the scale. A button's value is
 *  1 while it is down. */
struct ENGINE_API FInputAxisKeyMapping
{
	FInputAxisKeyMapping() = default;
	FInputAxisKeyMapping(const FName InAxisName, const FKey InKey, const float InScale = 1.f) : AxisName(InAxisName), Key(InKey), Scale(InScale) {}

	FName AxisName;
	FKey Key;
	float Scale = 1.f;
};

UCLASS(Transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	UPlayerInput() = default;

	// Mappings (the project's, copied in when the player controller creates this object)
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;

	// Keys
	/** A press or release of a button, processed with the next input processing. A press of a button that is down,
	 *  a release of one that is up, and every other event (there is no key repeat) change nothing and return false;
	 *  so do unknown keys and axes, with a warning. */
	bool InputKey(FKey Key, EInputEvent Event, float AmountDepressed, bool bGamepad);
	/** Sets an axis key's value, which it keeps until the next call. Unknown keys and buttons return false with a
	 *  warning. */
	bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);
	/** Whether the button is down. */
	bool IsPressed(FKey Key) const;
	/** The key's value: an axis's last value, 1 for a button that is down, else 0. */
	float GetKeyValue(FKey Key) const;

	// Processing
	/** Runs the key events since the last call through the stack (highest component first), sets every axis
	 *  binding's value and runs the handlers; then forgets the events. */
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused);

private:
	struct FKeyState
	{
		FKey Key;
		bool bDown = false;
		float Value = 0.f;
	};
	struct FKeyEvent
	{
		FKey Key;
		EInputEvent Event = IE_Pressed;
	};
	/** An action handler found for one of this frame's events. */
	struct FActionDispatch
	{
		int32 EventIndex = 0;
		UInputComponent* Component = nullptr;
		TSharedPtr<FInputActionBinding> Binding;
	};
	struct FAxisDispatch
	{
		UInputComponent* Component = nullptr;
		TSharedPtr<FInputAxisBinding> Binding;
		float Value = 0.f;
	};

	FKeyState* FindKeyState(const FKey& Key);
	const FKeyState* FindKeyState(const FKey& Key) const;
	FKeyState& FindOrAddKeyState(const FKey& Key);
	bool IsActionMappedToKey(FName ActionName, const FKey& Key) const;
	bool IsConsumed(const FKey& Key) const { return ConsumedKeys.Contains(Key); }
	/** Finds the handlers of one component and the keys it takes. */
	void CollectBindings(UInputComponent* Component);
	void RunHandlers();

	TArray<FKeyState> KeyStates;
	TArray<FKeyEvent> PendingEvents;
	/** The events being processed now. */
	TArray<FKeyEvent> FrameEvents;

	// Scratch of ProcessInputStack, kept between frames so steady frames do not allocate.
	TArray<FKey> ConsumedKeys;
	TArray<FKey> KeysToConsume;
	TArray<FActionDispatch> ActionDispatches;
	TArray<FAxisDispatch> AxisDispatches;
};
