/*
 * Answers class lookups by walking from a class up through its bases, so the nearest match wins,
 * and creates the class default object on first request.
 */
#include "UObject/Class.h"

#include "UObject/Function.h"
#include "UObject/UObjectGlobals.h"

UClass* UClass::GetSuperClass() const
{
	return static_cast<UClass*>(GetSuperStruct());
}

// Returns this class itself when it is native, and null when no class in the chain has the flag.
UClass* UClass::GetNativeClass() const
{
	const UClass* C = this;
	while (C && !C->HasAnyClassFlags(CLASS_Native))
	{
		C = C->GetSuperClass();
	}
	return const_cast<UClass*>(C);
}

FName UClass::GetDefaultObjectName() const
{
	return FName("Default__" + GetName());
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		// Creation is lazy behind a const getter, hence the cast. Passing false for
		// bCreateIfNeeded may return null.
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	// Bases first, so that their defaults exist whenever a constructor reads them.
	if (UClass* Super = GetSuperClass())
	{
		Super->GetDefaultObject();
	}
	FStaticConstructObjectParameters Params;
	Params.Class = this;
	Params.Outer = GetOuter();
	Params.Name = GetDefaultObjectName();
	Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
	ClassDefaultObject = StaticConstructObject_Internal(Params);
	return ClassDefaultObject;
}

void UClass::AddFunction(UFunction* Function)
{
	OwnFunctions.Add(Function->GetFName(), Function);
}

UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	// Without bIncludeSuper the loop ends after this class. With it, a subclass's function hides a
	// base's function of the same name.
	for (const UClass* C = this; C; C = bIncludeSuper ? C->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = C->OwnFunctions.Find(InName))
		{
			return *Found;
		}
	}
	return nullptr;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	if (!SomeInterface)
	{
		return false;
	}
	for (const UClass* C = this; C; C = C->GetSuperClass())
	{
		for (const FImplementedInterface& I : C->Interfaces)
		{
			// IsChildOf also accepts an interface derived from the one asked for.
			if (I.Class && I.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

void* UClass::GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const
{
	if (!Object || !InterfaceClass)
	{
		return nullptr;
	}
	for (const UClass* C = this; C; C = C->GetSuperClass())
	{
		for (const FImplementedInterface& I : C->Interfaces)
		{
			// An entry without CastToInterface is passed over, so the result can be null even
			// where ImplementsInterface() returns true.
			if (I.Class && I.Class->IsChildOf(InterfaceClass) && I.CastToInterface)
			{
				return I.CastToInterface(Object);
			}
		}
	}
	return nullptr;
}

void UClass::Link()
{
	UStruct::Link();
}
