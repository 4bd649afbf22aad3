/*
 * Sorts a reflected property into the form its values take, and reads or writes enumerators
 * without the caller knowing how they are stored. Of looks at the property kind first, then at an
 * attached enumeration or the structure's C++ name where the kind alone does not decide. The
 * enumerator functions expect a property that Of has placed in the Enumerator form.
 */
#include "Properties/PropertyForm.h"

#include "UObject/Enum.h"
#include "UObject/ScriptStruct.h"
#include "UObject/UnrealType.h"

namespace
{
	// A structure gets a form of its own only when its C++ name is in the table; FVector gives
	// Vector, while an unlisted structure, or a property with no structure set, gives Struct.
	EPropertyForm StructForm(const FStructProperty* Property)
	{
		static const TPair<const TCHAR*, EPropertyForm> MathStructs[] = {
			{ TEXT("FVector"), EPropertyForm::Vector }, { TEXT("FVector2D"), EPropertyForm::Vector2D },
			{ TEXT("FLinearColor"), EPropertyForm::LinearColor }, { TEXT("FColor"), EPropertyForm::Color },
			{ TEXT("FRotator"), EPropertyForm::Rotator }, { TEXT("FTransform"), EPropertyForm::Transform },
		};
		if (Property->Struct)
		{
			for (const TPair<const TCHAR*, EPropertyForm>& Math : MathStructs)
			{
				if (Property->Struct->GetCppName().Equals(Math.Key))
				{
					return Math.Value;
				}
			}
		}
		return EPropertyForm::Struct;
	}
}

EPropertyForm FPropertyForm::Of(const FProperty* Property)
{
	switch (Property->GetKind())
	{
	case EPropertyKind::Bool:
		return EPropertyForm::Bool;
	case EPropertyKind::Int8:
	case EPropertyKind::Byte:
	case EPropertyKind::Int16:
	case EPropertyKind::UInt16:
	case EPropertyKind::Int:
	case EPropertyKind::UInt32:
	case EPropertyKind::Int64:
		// An attached enumeration outranks the integer kind: a Byte property with one is an
		// Enumerator, without one an Integer.
		return static_cast<const FNumericProperty*>(Property)->GetIntPropertyEnum() ? EPropertyForm::Enumerator : EPropertyForm::Integer;
	case EPropertyKind::UInt64:
		return static_cast<const FNumericProperty*>(Property)->GetIntPropertyEnum() ? EPropertyForm::Enumerator : EPropertyForm::UnsignedInteger64;
	case EPropertyKind::Float:
		return EPropertyForm::Float;
	case EPropertyKind::Double:
		return EPropertyForm::Double;
	case EPropertyKind::Enum:
		return EPropertyForm::Enumerator;
	case EPropertyKind::Name:
		return EPropertyForm::Name;
	case EPropertyKind::Str:
		return EPropertyForm::String;
	case EPropertyKind::Text:
		return EPropertyForm::Text;
	case EPropertyKind::Struct:
		return StructForm(static_cast<const FStructProperty*>(Property));
	case EPropertyKind::Object:
	case EPropertyKind::WeakObject:
		return EPropertyForm::ObjectReference;
	case EPropertyKind::Class:
		return EPropertyForm::ClassReference;
	case EPropertyKind::Array:
		return EPropertyForm::Array;
	case EPropertyKind::Set:
		return EPropertyForm::Set;
	case EPropertyKind::Map:
		return EPropertyForm::Map;
	case EPropertyKind::Delegate:
	case EPropertyKind::MulticastDelegate:
		return EPropertyForm::Delegate;
	}
	// Only a kind missing from the switch gets here. The Delegate returned after the check is a
	// form the value reader refuses.
	checkf(false, "unknown property kind of %s", *Property->GetName());
	return EPropertyForm::Delegate;
}

const UEnum* FPropertyForm::GetEnum(const FProperty* Property)
{
	if (Property->GetKind() == EPropertyKind::Enum)
	{
		return static_cast<const FEnumProperty*>(Property)->GetEnum();
	}
	// The cast holds only for Enumerator-form properties: one that is not of kind Enum is then an
	// integer property with an enumeration.
	return static_cast<const FNumericProperty*>(Property)->GetIntPropertyEnum();
}

int64 FPropertyForm::GetEnumeratorValue(const FProperty* Property, const void* Value)
{
	if (Property->GetKind() == EPropertyKind::Enum)
	{
		return static_cast<const FEnumProperty*>(Property)->GetValue(Value);
	}
	return static_cast<const FNumericProperty*>(Property)->GetSignedIntPropertyValue(Value);
}

void FPropertyForm::SetEnumeratorValue(const FProperty* Property, void* Value, int64 Enumerator)
{
	if (Property->GetKind() == EPropertyKind::Enum)
	{
		static_cast<const FEnumProperty*>(Property)->SetValue(Value, Enumerator);
		return;
	}
	static_cast<const FNumericProperty*>(Property)->SetIntPropertyValue(Value, Enumerator);
}
