/*
 * Applies a struct's C++ operations to one or more instances laid end to end, Ops->Size bytes
 * apart; all but comparison require Ops to be set.
 */
#include "UObject/ScriptStruct.h"

#include "UObject/UnrealType.h"

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	check(Ops);
	for (int32 I = 0; I < ArrayDim; ++I)
	{
		Ops->Construct(static_cast<uint8*>(Dest) + I * Ops->Size);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	check(Ops);
	for (int32 I = 0; I < ArrayDim; ++I)
	{
		Ops->Destruct(static_cast<uint8*>(Dest) + I * Ops->Size);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	check(Ops);
	for (int32 I = 0; I < ArrayDim; ++I)
	{
		Ops->Copy(static_cast<uint8*>(Dest) + I * Ops->Size, static_cast<const uint8*>(Src) + I * Ops->Size);
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
	if (Ops && Ops->Equals)
	{
		return Ops->Equals(A, B);
	}
	// Also reached when Ops is null. The flattened property list is filled by Link(), so before
	// linking it is empty and two values would compare equal.
	for (FProperty* P : GetProperties())
	{
		if (!P->Identical(P->ContainerPtrToValuePtr(A), P->ContainerPtrToValuePtr(B)))
		{
			return false;
		}
	}
	return true;
}
