#pragma once

// UFunction: a reflected function. Its properties are the parameters, laid out as the parameter block that
// ProcessEvent passes to the native thunk. Delegate signatures are functions too.

#include "UObject/Struct.h"
#include "Function.generated.h"

/** Calls the native function behind a UFunction: unpacks the parameter block, calls, writes results back. */
using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);

UCLASS()
class COREUOBJECT_API UFunction : public UStruct
{
	GENERATED_BODY()

public:
	UFunction() = default;
	explicit UFunction(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

	EFunctionFlags FunctionFlags = FUNC_None;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	FNativeFuncPtr GetNativeFunc() const { return Func; }
	/** Runs the native thunk directly, bypassing event overrides. */
	void Invoke(UObject* Obj, void* Parms) const;

	/** Parameters in order, the return value last. */
	int32 NumParms() const { return GetOwnProperties().Num(); }
	int32 GetParmsSize() const { return GetPropertiesSize(); }
	FProperty* GetReturnProperty() const;
	/** The class that declares the function, or null for a delegate signature at package level. */
	UClass* GetOwnerClass() const;
	/** Same parameter count, and each parameter of the same type and size. */
	bool IsSignatureCompatibleWith(const UFunction* Other) const;

	/** Constructs every parameter of a block of GetParmsSize bytes, and destroys them. */
	void InitializeParms(void* Parms) const;
	void DestroyParms(void* Parms) const;

private:
	FNativeFuncPtr Func = nullptr;
};
