/*
 * Hands out delegate handle ids and performs calls by name: it looks the function up on a valid
 * object, copies each argument into a parameter buffer and runs ProcessEvent on that buffer.
 */
#include "Delegates/Delegate.h"

#include "UObject/Function.h"
#include "UObject/Object.h"
#include "UObject/ReflectionCall.h"
#include "UObject/UnrealType.h"

FDelegateHandle FDelegateHandle::New()
{
	// Counting starts at 1 because IsValid() on a handle treats 0 as no binding.
	static uint64 Next = 1;
	FDelegateHandle Handle;
	Handle.Id = Next++;
	return Handle;
}

namespace DelegatePrivate
{
	bool CallFunctionByNameErased(UObject* Object, FName FunctionName, const void* const* ArgPtrs, const void* const* ArgTypeIds, int32 NumArgs)
	{
		if (!IsValid(Object))
		{
			return false;
		}
		UFunction* Function = Object->FindFunction(FunctionName);
		if (!Function)
		{
			UE_LOG(LogCore, Warning, "No function %s on %s", *FunctionName.ToString(), *Object->GetName());
			return false;
		}
		ReflectionCallPrivate::FParmsBuffer Parms(Function);
		for (int32 I = 0; I < NumArgs; ++I)
		{
			void* Dest = Parms.Parameter(I, ArgTypeIds[I]);
			Function->GetOwnProperties()[I]->CopyCompleteValue(Dest, ArgPtrs[I]);
		}
		Object->ProcessEvent(Function, Parms.Data());
		return true;
	}
}
