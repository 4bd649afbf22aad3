#pragma once

// Typed access by name: reading and writing reflected properties and calling reflected functions, as content
// bindings, timers by name and tests do. Types must match exactly; a mismatch or a missing name fails check,
// because it is a programming error in the caller.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Function.h"
#include "UObject/UnrealType.h"
#include "UObject/TypeId.h"

#include <cstring>
#include <vector>

namespace ReflectionCallPrivate
{
	COREUOBJECT_API FProperty* FindPropertyChecked(const UObject* Object, FName Name, const void* TypeId);
	COREUOBJECT_API UFunction* FindFunctionChecked(const UObject* Object, FName Name);
	/** A parameter block sized and aligned for the function, with every parameter constructed. */
	class COREUOBJECT_API FParmsBuffer
	{
	public:
		explicit FParmsBuffer(UFunction* InFunction);
		~FParmsBuffer();
		FParmsBuffer(const FParmsBuffer&) = delete;
		FParmsBuffer& operator=(const FParmsBuffer&) = delete;
		void* Data() { return Storage; }
		/** The parameter at Index (in declaration order), checked to be of the given C++ type. */
		void* Parameter(int32 Index, const void* TypeId);
		void* ReturnValue(const void* TypeId);

	private:
		UFunction* Function;
		void* Storage;
	};
}

/** Reads a reflected property by name; the C++ type must match the property's. */
template <typename T>
T GetPropertyValue(const UObject* Object, FName Name)
{
	FProperty* P = ReflectionCallPrivate::FindPropertyChecked(Object, Name, TypeIdOf<T>());
	return *P->ContainerPtrToValuePtr<T>(Object);
}

/** Writes a reflected property by name; the C++ type must match the property's. */
template <typename T>
void SetPropertyValue(UObject* Object, FName Name, const T& Value)
{
	FProperty* P = ReflectionCallPrivate::FindPropertyChecked(Object, Name, TypeIdOf<T>());
	*P->ContainerPtrToValuePtr<T>(Object) = Value;
}

/**
 * Calls a reflected function by name through ProcessEvent (so event overrides apply). Arguments fill the parameters
 * in order; the result is the return value when RetType is not void. Static functions take a world-context object.
 */
template <typename RetType = void, typename... ArgTypes>
RetType CallFunctionByName(UObject* Object, FName Name, const ArgTypes&... Args)
{
	UFunction* Function = ReflectionCallPrivate::FindFunctionChecked(Object, Name);
	ReflectionCallPrivate::FParmsBuffer Parms(Function);
	int32 Index = 0;
	((*static_cast<ArgTypes*>(Parms.Parameter(Index++, TypeIdOf<ArgTypes>())) = Args), ...);
	Object->ProcessEvent(Function, Parms.Data());
	if constexpr (!std::is_void_v<RetType>)
	{
		return *static_cast<RetType*>(Parms.ReturnValue(TypeIdOf<RetType>()));
	}
}
