/*
 * Backs the typed calls by name: looks up properties and functions, and manages the memory block
 * holding a call's parameters and return value. Each lookup checks existence and type id before an
 * address is given out, because the templates then cast it blindly.
 */
#include "UObject/ReflectionCall.h"

#include <cstdlib>

namespace ReflectionCallPrivate
{
	FProperty* FindPropertyChecked(const UObject* Object, FName Name, const void* TypeId)
	{
		checkf(Object, "property access on a null object");
		FProperty* P = Object->GetClass()->FindPropertyByName(Name);
		checkf(P, "no property %s on %s", *Name.ToString(), *Object->GetClass()->GetName());
		// Ids must be identical, so reading an int32 property as uint32 fails although the sizes
		// agree.
		checkf(P->GetTypeId() == TypeId, "property %s of %s is a %s, accessed as another type", *Name.ToString(), *Object->GetClass()->GetName(), *P->GetCPPType());
		return P;
	}

	UFunction* FindFunctionChecked(const UObject* Object, FName Name)
	{
		checkf(Object, "function call on a null object");
		UFunction* F = Object->FindFunction(Name);
		checkf(F, "no function %s on %s", *Name.ToString(), *Object->GetClass()->GetName());
		return F;
	}

	FParmsBuffer::FParmsBuffer(UFunction* InFunction) : Function(InFunction)
	{
		// A function without parameters still gets a block of at least one byte.
		const size_t Size = static_cast<size_t>(Function->GetParmsSize() > 0 ? Function->GetParmsSize() : 1);
		// aligned_alloc expects a size that is a multiple of the alignment, so 20 bytes become 35
		// & ~15 = 32.
		Storage = std::aligned_alloc(16, (Size + 15) & ~static_cast<size_t>(15));
		Function->InitializeParms(Storage);
	}

	FParmsBuffer::~FParmsBuffer()
	{
		// Parameters are destroyed while their memory still exists; a string parameter, for
		// example, releases its buffer here.
		Function->DestroyParms(Storage);
		std::free(Storage);
	}

	void* FParmsBuffer::Parameter(int32 Index, const void* TypeId)
	{
		const TArray<FProperty*>& Parms = Function->GetOwnProperties();
		// The return property is in the same list, so reaching it means the arguments have run out
		// of parameters.
		checkf(Index < Parms.Num() && !Parms[Index]->HasAnyPropertyFlags(CPF_ReturnParm), "too many arguments for %s", *Function->GetName());
		checkf(Parms[Index]->GetTypeId() == TypeId, "argument %d of %s must be a %s", Index, *Function->GetName(), *Parms[Index]->GetCPPType());
		return Parms[Index]->ContainerPtrToValuePtr(Storage);
	}

	void* FParmsBuffer::ReturnValue(const void* TypeId)
	{
		FProperty* Ret = Function->GetReturnProperty();
		checkf(Ret, "%s returns nothing", *Function->GetName());
		checkf(Ret->GetTypeId() == TypeId, "%s returns a %s", *Function->GetName(), *Ret->GetCPPType());
		return Ret->ContainerPtrToValuePtr(Storage);
	}
}
