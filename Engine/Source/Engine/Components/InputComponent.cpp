/*
 * Stores action and axis bindings in order, each in its own shared allocation, so references
 * returned by the binding calls stay valid while the arrays grow or shift. Removing a binding ends
 * that unless another shared pointer holds it. The Has checks tell a caller whether a binding it
 * kept is still listed.
 */
#include "Components/InputComponent.h"

#include <memory>

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
	ActionBindings.Add(std::make_shared<FInputActionBinding>(std::move(Binding)));
	return *ActionBindings.Last();
}

FInputActionBinding& UInputComponent::GetActionBinding(const int32 BindingIndex) const
{
	check(ActionBindings.IsValidIndex(BindingIndex));
	return *ActionBindings[BindingIndex];
}

void UInputComponent::RemoveActionBinding(const int32 BindingIndex)
{
	if (ActionBindings.IsValidIndex(BindingIndex))
	{
		ActionBindings.RemoveAt(BindingIndex);
	}
}

void UInputComponent::ClearActionBindings()
{
	ActionBindings.Reset();
}

FInputAxisBinding& UInputComponent::BindAxis(const FName AxisName)
{
	return AddAxisBinding(FInputAxisBinding(AxisName));
}

FInputAxisBinding& UInputComponent::AddAxisBinding(FInputAxisBinding Binding)
{
	AxisBindings.Add(std::make_shared<FInputAxisBinding>(std::move(Binding)));
	return *AxisBindings.Last();
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	// First match wins: with two bindings of one axis, the later one's value is not read.
	for (const TSharedPtr<FInputAxisBinding>& Binding : AxisBindings)
	{
		if (Binding->AxisName == AxisName)
		{
			return Binding->AxisValue;
		}
	}
	return 0.f;
}

bool UInputComponent::HasActionBinding(const FInputActionBinding* Binding) const
{
	for (const TSharedPtr<FInputActionBinding>& Entry : ActionBindings)
	{
		// Compares addresses without dereferencing Binding, so a removed binding can be asked
		// about.
		if (Entry.get() == Binding)
		{
			return true;
		}
	}
	return false;
}

bool UInputComponent::HasAxisBinding(const FInputAxisBinding* Binding) const
{
	for (const TSharedPtr<FInputAxisBinding>& Entry : AxisBindings)
	{
		if (Entry.get() == Binding)
		{
			return true;
		}
	}
	return false;
}
