/*
 * Runs the native thunk of a reflected function and treats the function's own properties as the
 * layout of its parameter block: InitializeParms constructs the values in raw memory, Invoke hands
 * them to the thunk, and DestroyParms ends them.
 */
#include "UObject/Function.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

void UFunction::Invoke(UObject* Obj, void* Parms) const
{
	// With no native function set the call does nothing and leaves the block as the caller filled
	// it.
	if (!Func)
	{
		return;
	}
	// A function without parameters may be called without a block, but its generated thunk still names one.
	alignas(16) unsigned char NoParms[16] = {};
	if (!Parms)
	{
		check(GetParmsSize() == 0);
		Parms = NoParms;
	}
	Func(Obj, Parms);
}

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* P : GetOwnProperties())
	{
		if (P->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return P;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
	UObject* Outer = GetOuter();
	return (Outer && Outer->IsA(UClass::StaticClass())) ? static_cast<UClass*>(Outer) : nullptr;
}

bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
	if (!Other || NumParms() != Other->NumParms())
	{
		return false;
	}
	for (int32 I = 0; I < NumParms(); ++I)
	{
		const FProperty* A = GetOwnProperties()[I];
		const FProperty* B = Other->GetOwnProperties()[I];
		// Offsets must match as well as types, so that both functions find each parameter at the
		// same place in a block.
		if (A->GetTypeId() != B->GetTypeId() || A->GetOffset_ForInternal() != B->GetOffset_ForInternal())
		{
			return false;
		}
	}
	return true;
}

void UFunction::InitializeParms(void* Parms) const
{
	for (FProperty* P : GetOwnProperties())
	{
		P->InitializeValue(P->ContainerPtrToValuePtr(Parms));
	}
}

void UFunction::DestroyParms(void* Parms) const
{
	for (FProperty* P : GetOwnProperties())
	{
		P->DestroyValue(P->ContainerPtrToValuePtr(Parms));
	}
}
