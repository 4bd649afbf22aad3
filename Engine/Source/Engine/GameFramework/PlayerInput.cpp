/*
 * Turns key and axis calls into calls of bound handlers. InputKey queues changes of button state
 * and InputAxis stores the latest value; ProcessInputStack later works on both in two passes. The
 * first walks the components from the top down, matches their bindings against the mappings and
 * lists what to call. The second, RunHandlers, makes the calls, so no handler runs while bindings
 * are being walked. ConsumedKeys carries used keys from one component to those below it.
 */
#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "Logging/LogMacros.h"

#include <utility>

DEFINE_LOG_CATEGORY_STATIC(LogPlayerInput, Log, All);

// Keys

bool UPlayerInput::InputKey(FKey Key, EInputEvent Event, float AmountDepressed, bool bGamepad)
{
	if (!Key.IsValid() || Key.IsFloatAxis())
	{
		UE_LOG(LogPlayerInput, Warning, TEXT("InputKey: %s is not a button"), *Key.ToString());
		return false;
	}
	if (Event != IE_Pressed && Event != IE_Released)
	{
		return false;
	}
	FKeyState& State = FindOrAddKeyState(Key);
	const bool bDown = Event == IE_Pressed;
	// Only a change of state is queued: a repeated press, or a release of a key that is not down,
	// returns false and raises no event.
	if (State.bDown == bDown)
	{
		return false;
	}
	State.bDown = bDown;
	PendingEvents.Add({ Key, Event });
	return true;
}

bool UPlayerInput::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	if (!Key.IsFloatAxis())
	{
		UE_LOG(LogPlayerInput, Warning, TEXT("InputAxis: %s is not an axis"), *Key.ToString());
		return false;
	}
	FindOrAddKeyState(Key).Value = Delta;
	return true;
}

bool UPlayerInput::IsPressed(FKey Key) const
{
	const FKeyState* State = FindKeyState(Key);
	return State && State->bDown;
}

float UPlayerInput::GetKeyValue(FKey Key) const
{
	const FKeyState* State = FindKeyState(Key);
	if (!State)
	{
		return 0.f;
	}
	// A held button reads as 1, which lets buttons feed axes through a mapping's scale.
	return State->bDown ? 1.f : State->Value;
}

UPlayerInput::FKeyState* UPlayerInput::FindKeyState(const FKey& Key)
{
	for (FKeyState& State : KeyStates)
	{
		if (State.Key == Key)
		{
			return &State;
		}
	}
	return nullptr;
}

const UPlayerInput::FKeyState* UPlayerInput::FindKeyState(const FKey& Key) const
{
	return const_cast<UPlayerInput*>(this)->FindKeyState(Key);
}

UPlayerInput::FKeyState& UPlayerInput::FindOrAddKeyState(const FKey& Key)
{
	if (FKeyState* State = FindKeyState(Key))
	{
		return *State;
	}
	// The reference points into KeyStates and holds only until another key is added.
	FKeyState& State = KeyStates.Emplace_GetRef();
	State.Key = Key;
	return State;
}

bool UPlayerInput::IsActionMappedToKey(FName ActionName, const FKey& Key) const
{
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		if (Mapping.ActionName == ActionName && Mapping.Key == Key)
		{
			return true;
		}
	}
	return false;
}

// Processing

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused)
{
	// Events a handler raises now belong to the next processing.
	std::swap(FrameEvents, PendingEvents);
	// After the swap this is the previous frame's array; emptying it keeps its memory for the
	// events to come.
	PendingEvents.Reset();
	ConsumedKeys.Reset();

	int32 StackIndex = 0;
	for (; StackIndex < InputComponentStack.Num(); ++StackIndex)
	{
		UInputComponent* Component = InputComponentStack[StackIndex];
		if (!IsValid(Component))
		{
			continue;
		}
		CollectBindings(Component);
		if (Component->bBlockInput)
		{
			// The blocking component has been collected itself; stepping past it keeps the loop
			// below from zeroing its axes.
			++StackIndex;
			break;
		}
		// Keys are marked only after the whole component is collected, so two bindings of one
		// component can share a key that components below no longer get.
		for (const FKey& Key : KeysToConsume)
		{
			ConsumedKeys.AddUnique(Key);
		}
	}
	// Below a blocking component nothing reads the keys.
	for (; StackIndex < InputComponentStack.Num(); ++StackIndex)
	{
		if (UInputComponent* Component = InputComponentStack[StackIndex]; IsValid(Component))
		{
			for (const TSharedPtr<FInputAxisBinding>& Binding : Component->GetAxisBindingList())
			{
				// Without this the binding would keep the value from the last frame in which it
				// was read.
				Binding->AxisValue = 0.f;
			}
		}
	}

	RunHandlers();
	FrameEvents.Reset();
}

void UPlayerInput::CollectBindings(UInputComponent* Component)
{
	KeysToConsume.Reset();
	for (const TSharedPtr<FInputActionBinding>& Binding : Component->GetActionBindingList())
	{
		if (!Binding->ActionDelegate.IsBound())
		{
			continue;
		}
		for (int32 EventIndex = 0; EventIndex < FrameEvents.Num(); ++EventIndex)
		{
			const FKeyEvent& Event = FrameEvents[EventIndex];
			if (Event.Event != Binding->KeyEvent || IsConsumed(Event.Key) || !IsActionMappedToKey(Binding->GetActionName(), Event.Key))
			{
				continue;
			}
			// The event's index is kept because this loop goes binding by binding, while
			// RunHandlers has to follow the order of the events.
			ActionDispatches.Add({ EventIndex, Component, Binding });
			if (Binding->bConsumeInput)
			{
				KeysToConsume.AddUnique(Event.Key);
			}
		}
	}
	for (const TSharedPtr<FInputAxisBinding>& Binding : Component->GetAxisBindingList())
	{
		float Value = 0.f;
		for (const FInputAxisKeyMapping& Mapping : AxisMappings)
		{
			if (Mapping.AxisName != Binding->AxisName || IsConsumed(Mapping.Key))
			{
				continue;
			}
			// Keys mapped to one axis add up: two held buttons with scales 1 and -1 give 0.
			Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
			if (Binding->bConsumeInput)
			{
				// Consuming follows the mapping and not the value, so a key at rest is withheld
				// from the components below as well.
				KeysToConsume.AddUnique(Mapping.Key);
			}
		}
		// Stored even when no delegate is bound, so that the value can be read from the binding.
		Binding->AxisValue = Value;
		if (Binding->AxisDelegate.IsBound())
		{
			AxisDispatches.Add({ Component, Binding, Value });
		}
	}
}

void UPlayerInput::RunHandlers()
{
	// Actions in the order their key events happened, each event's handlers from the top of the stack down. A
	// handler may remove bindings or destroy objects: each one is checked again just before it runs.
	for (int32 EventIndex = 0; EventIndex < FrameEvents.Num(); ++EventIndex)
	{
		for (const FActionDispatch& Dispatch : ActionDispatches)
		{
			// The dispatch shares ownership of the binding, so its pointer stays usable after a
			// removal, and HasActionBinding tells whether the component still lists it.
			if (Dispatch.EventIndex == EventIndex && IsValid(Dispatch.Component) && Dispatch.Component->HasActionBinding(Dispatch.Binding.get()))
			{
				Dispatch.Binding->ActionDelegate.ExecuteIfBound();
			}
		}
	}
	// Axes run after all actions, with the values collected before any handler ran, so an action
	// handler cannot alter this frame's values.
	for (const FAxisDispatch& Dispatch : AxisDispatches)
	{
		if (IsValid(Dispatch.Component) && Dispatch.Component->HasAxisBinding(Dispatch.Binding.get()))
		{
			Dispatch.Binding->AxisDelegate.ExecuteIfBound(Dispatch.Value);
		}
	}
	// CollectBindings only appends, so entries left here would run again next time and keep
	// removed bindings alive.
	ActionDispatches.Reset();
	AxisDispatches.Reset();
}
