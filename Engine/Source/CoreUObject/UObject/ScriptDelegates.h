#pragma once

// Dynamic delegates: bindings of a weak object and a function name, resolved on the object's class when called.
// Broadcasts run over a copy of the bindings in bind order; pending-kill objects and names that are not reflected
// functions are skipped.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UFunction;

class COREUOBJECT_API FScriptDelegate
{
public:
	FScriptDelegate() = default;

	void BindUFunction(UObject* InObject, FName InFunctionName);
	void Unbind();
	/** True while the bound object is valid. */
	bool IsBound() const;
	bool IsBoundToObject(const UObject* InObject) const;
	UObject* GetUObject() const { return Object.Get(); }
	UObject* GetUObjectEvenIfUnreachable() const { return Object.Get(true); }
	FName GetFunctionName() const { return FunctionName; }
	/** Calls the bound function with a parameter block; does nothing when unbound or the function is missing. */
	void ProcessDelegate(void* Parms) const;

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	/** Drops dead bindings, then appends (duplicates allowed). */
	void Add(const FScriptDelegate& Delegate);
	/** As Add, unless the same object and function are bound already. */
	void AddUnique(const FScriptDelegate& Delegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void Remove(const FScriptDelegate& Delegate) { Remove(Delegate.GetUObjectEvenIfUnreachable(), Delegate.GetFunctionName()); }
	void RemoveAll(const UObject* InObject);
	void Clear() { InvocationList.Reset(); }
	bool Contains(const UObject* InObject, FName InFunctionName) const;
	/** True when any binding's object is valid. */
	bool IsBound() const;
	int32 Num() const { return InvocationList.Num(); }
	const TArray<FScriptDelegate>& GetInvocationList() const { return InvocationList; }
	/** Calls every binding over a copy of the list. */
	void ProcessMulticastDelegate(void* Parms) const;

	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

private:
	void CompactInvocationList();

	TArray<FScriptDelegate> InvocationList;
};

namespace DelegatePrivate
{
	/** The function name of "&AClass::Function" as written in an AddDynamic call: the text after the last "::". */
	COREUOBJECT_API FName NameFromFunctionText(const char* Text);
	/** Warns once per class and name when a binding names no reflected function or one with another parameter count. */
	COREUOBJECT_API void CheckBinding(const UObject* Object, FName FunctionName, int32 ExpectedNumParms);
}

/** Typed wrapper of a dynamic multicast delegate; the declaring macro supplies Broadcast. */
template <typename... ArgTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	template <typename UserClass, typename FuncClass>
	void __Internal_AddDynamic(UserClass* InObject, void (FuncClass::*)(ArgTypes...), FName FunctionName)
	{
		static_assert(std::is_base_of_v<FuncClass, UserClass>, "AddDynamic: the function must belong to the bound object's class");
		FScriptDelegate D;
		D.BindUFunction(InObject, FunctionName);
		DelegatePrivate::CheckBinding(InObject, FunctionName, static_cast<int32>(sizeof...(ArgTypes)));
		Add(D);
	}
	template <typename UserClass, typename FuncClass>
	void __Internal_AddUniqueDynamic(UserClass* InObject, void (FuncClass::*)(ArgTypes...), FName FunctionName)
	{
		FScriptDelegate D;
		D.BindUFunction(InObject, FunctionName);
		DelegatePrivate::CheckBinding(InObject, FunctionName, static_cast<int32>(sizeof...(ArgTypes)));
		AddUnique(D);
	}
	template <typename UserClass, typename FuncClass>
	void __Internal_RemoveDynamic(UserClass* InObject, void (FuncClass::*)(ArgTypes...), FName FunctionName)
	{
		Remove(InObject, FunctionName);
	}
	template <typename UserClass, typename FuncClass>
	bool __Internal_IsAlreadyBound(UserClass* InObject, void (FuncClass::*)(ArgTypes...), FName FunctionName) const
	{
		return Contains(InObject, FunctionName);
	}
};

/** Typed wrapper of a dynamic single delegate. */
template <typename... ArgTypes>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	template <typename UserClass, typename FuncClass>
	void __Internal_BindDynamic(UserClass* InObject, void (FuncClass::*)(ArgTypes...), FName FunctionName)
	{
		BindUFunction(InObject, FunctionName);
		DelegatePrivate::CheckBinding(InObject, FunctionName, static_cast<int32>(sizeof...(ArgTypes)));
	}
};

#define CM_DELEGATE_FUNCTION_NAME(FuncName) ([]() -> FName { static const FName CachedName = ::DelegatePrivate::NameFromFunctionText(#FuncName); return CachedName; }())

#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, CM_DELEGATE_FUNCTION_NAME(FuncName))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, CM_DELEGATE_FUNCTION_NAME(FuncName))
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, CM_DELEGATE_FUNCTION_NAME(FuncName))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, CM_DELEGATE_FUNCTION_NAME(FuncName))
#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, CM_DELEGATE_FUNCTION_NAME(FuncName))
