#pragma once

// UInputComponent: the action and axis bindings of one object in the player's input stack. The player controller
// has one from its creation; possession by the local player gives the pawn its own and has the pawn bind it.
// Bindings name actions and axes; the project's input mappings say which keys raise them.

#include "Components/ActorComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/EngineBaseTypes.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

#include "InputComponent.generated.h"

/** The handler of an action binding. */
DECLARE_DELEGATE(FInputActionHandlerSignature);
/** The handler of an axis binding: the axis value of this frame. */
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

/** What action and axis bindings share. */
struct ENGINE_API FInputBinding
{
	/** Whether the keys this binding takes are consumed: components lower in the stack do not see them this frame. */
	bool bConsumeInput = true;
	/** Kept for the engine's pause handling; play never pauses here. */
	bool bExecuteWhenPaused = false;
};

/** Runs a handler when a key mapped to the action is pressed (IE_Pressed) or released (IE_Released). */
struct ENGINE_API FInputActionBinding : public FInputBinding
{
	FInputActionBinding() = default;
	FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent) : KeyEvent(InKeyEvent), ActionName(InActionName) {}

	/** The action this binding answers. */
	FName GetActionName() const { return ActionName; }

	/** The key event that runs the handler; other events than presses and releases never happen. */
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionHandlerSignature ActionDelegate;

private:
	FName ActionName;
};

/** Reads an axis every frame: the sum of each mapped key's value times its scale, optionally handed to a handler. */
struct ENGINE_API FInputAxisBinding : public FInputBinding
{
	FInputAxisBinding() = default;
	explicit FInputAxisBinding(const FName InAxisName) : AxisName(InAxisName) {}

	FName AxisName;
	/** Runs with the value each frame the component is in the stack; unbound for value-only axes. */
	FInputAxisHandlerSignature AxisDelegate;
	/** The value the last input processing found (0 before the first, and while a component above blocks input). */
	float AxisValue = 0.f;
};

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent() = default;

	/** Higher priorities sit higher in the stack among pushed components. */
	int32 Priority = 0;

	/** Whether keys stop at this component even without a matching binding. */
	bool bBlockInput = false;

	// Actions
	/** Binds a member function of an object (held weakly; the class is the object's, so a base class's function
	 *  binds too) to the press or release of an action. The reference is for setting the binding up at once
	 *  (bConsumeInput). */
	template <class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, std::type_identity_t<void (UserClass::*)()> Func)
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindUObject(Object, Func);
		return AddActionBinding(std::move(Binding));
	}
	/** Appends a binding; it takes the next index. */
	FInputActionBinding& AddActionBinding(FInputActionBinding Binding);
	/** The number of action bindings; the next one bound takes this index. */
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	/** The action binding at an index; the index must be valid. */
	FInputActionBinding& GetActionBinding(const int32 BindingIndex) const;
	/** Removes the action binding at an index (later ones shift down); an index out of range does nothing. */
	void RemoveActionBinding(const int32 BindingIndex);
	/** Removes every action binding. */
	void ClearActionBindings();

	// Axes
	/** Registers an axis without a handler, so GetAxisValue reads it. */
	FInputAxisBinding& BindAxis(const FName AxisName);
	/** Registers an axis whose value is handed to a member function of an object (held weakly) every frame. */
	template <class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, std::type_identity_t<void (UserClass::*)(float)> Func)
	{
		FInputAxisBinding Binding(AxisName);
		Binding.AxisDelegate.BindUObject(Object, Func);
		return AddAxisBinding(std::move(Binding));
	}
	/** Appends an axis binding. */
	FInputAxisBinding& AddAxisBinding(FInputAxisBinding Binding);
	/** This frame's value of the first binding of the axis; 0 when the axis is not bound here or not mapped. */
	float GetAxisValue(const FName AxisName) const;

	// Internal, for the input processing of the player
	const TArray<TSharedPtr<FInputActionBinding>>& GetActionBindingList() const { return ActionBindings; }
	const TArray<TSharedPtr<FInputAxisBinding>>& GetAxisBindingList() const { return AxisBindings; }
	/** Whether the binding is still one of this component's (a handler may have removed it meanwhile). */
	bool HasActionBinding(const FInputActionBinding* Binding) const;
	bool HasAxisBinding(const FInputAxisBinding* Binding) const;

private:
	// Held by pointer so a binding lives on while its handler runs, even if the handler removes it.
	TArray<TSharedPtr<FInputActionBinding>> ActionBindings;
	TArray<TSharedPtr<FInputAxisBinding>> AxisBindings;
};
