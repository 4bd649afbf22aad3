/*
 * Owns a type's properties, searches them and its bases by name, and flattens them into one list
 * on linking.
 */
#include "UObject/Struct.h"

#include "UObject/UnrealType.h"

UStruct::~UStruct()
{
	for (FProperty* P : OwnProperties)
	{
		delete P;
	}
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* S = this; S; S = S->SuperStruct)
	{
		if (S == SomeBase)
		{
			return true;
		}
	}
	return false;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	// Searches the most derived type first, so its property hides a base's of the same name; this
	// works before linking too.
	for (const UStruct* S = this; S; S = S->SuperStruct)
	{
		for (FProperty* P : S->OwnProperties)
		{
			if (P->GetFName() == InName)
			{
				return P;
			}
		}
	}
	return nullptr;
}

void UStruct::AddOwnProperty(FProperty* Property)
{
	Property->SetOwnerStruct(this);
	OwnProperties.Add(Property);
}

void UStruct::Link()
{
	if (bLinked)
	{
		return;
	}
	bLinked = true;
	AllProperties.Reset();
	if (SuperStruct)
	{
		// The base's list must be complete before it is copied.
		SuperStruct->Link();
		AllProperties = SuperStruct->GetProperties();
	}
	for (FProperty* P : OwnProperties)
	{
		P->Link();
		AllProperties.Add(P);
	}
}
