/*
 * Keeps pairs of weak object and function name, and turns them into calls by finding the name on
 * the target and handing the caller's parameter block to ProcessEvent. The multicast list sheds
 * dead bindings when something is added, so between adds it may still hold them; IsBound and the
 * broadcast look past them. The helpers at the end serve the binding macros: one cuts the function
 * name from source text, the other warns about a binding that cannot work.
 */
#include "UObject/ScriptDelegates.h"

#include "Containers/NestedScratch.h"
#include "UObject/Class.h"
#include "UObject/Function.h"
#include "UObject/Object.h"

#include <set>
#include <utility>

void FScriptDelegate::BindUFunction(UObject* InObject, FName InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = FName();
}

bool FScriptDelegate::IsBound() const
{
	// The function itself is not looked up here, so a misspelled name on a valid object counts as
	// bound although calling it does nothing.
	return !FunctionName.IsNone() && Object.IsValid();
}

bool FScriptDelegate::IsBoundToObject(const UObject* InObject) const
{
	// Get(true) also returns an object that plain Get() no longer hands out, so a dying listener
	// can still find and remove its bindings. A null argument matches nothing, not even an emptied
	// binding.
	return InObject && Object.Get(true) == InObject;
}

void FScriptDelegate::ProcessDelegate(void* Parms) const
{
	UObject* Target = Object.Get();
	if (!Target || FunctionName.IsNone())
	{
		return;
	}
	if (UFunction* Function = Target->FindFunction(FunctionName))
	{
		Target->ProcessEvent(Function, Parms);
	}
}

void FMulticastScriptDelegate::CompactInvocationList()
{
	InvocationList.RemoveAll([](const FScriptDelegate& D) { return !D.IsBound(); });
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& Delegate)
{
	CompactInvocationList();
	InvocationList.Add(Delegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate)
{
	CompactInvocationList();
	if (!InvocationList.Contains(Delegate))
	{
		InvocationList.Add(Delegate);
	}
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	InvocationList.RemoveAll([&](const FScriptDelegate& D) { return D.IsBoundToObject(InObject) && D.GetFunctionName() == InFunctionName; });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	InvocationList.RemoveAll([&](const FScriptDelegate& D) { return D.IsBoundToObject(InObject); });
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return InvocationList.ContainsByPredicate([&](const FScriptDelegate& D) { return D.IsBoundToObject(InObject) && D.GetFunctionName() == InFunctionName; });
}

bool FMulticastScriptDelegate::IsBound() const
{
	return InvocationList.ContainsByPredicate([](const FScriptDelegate& D) { return D.IsBound(); });
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parms) const
{
	if (InvocationList.IsEmpty())
	{
		return;
	}
	// Over a copy: bindings made or removed by listeners do not change this broadcast. One binding, the usual case
	// of each hit or overlap, is copied aside without a list.
	if (InvocationList.Num() == 1)
	{
		// Held by value because the listener may add or remove bindings, which can move or destroy
		// the list element while it is still running.
		const FScriptDelegate Only = InvocationList[0];
		Only.ProcessDelegate(Parms);
		return;
	}
	// A listener's broadcast runs on the next level's copy.
	TNestedScratch<TArray<FScriptDelegate>> Scratch;
	TArray<FScriptDelegate>& Copy = Scratch.Get();
	Copy = InvocationList;
	for (const FScriptDelegate& D : Copy)
	{
		// The weak pointer is resolved at each call, so a listener invalidated by an earlier one
		// in this broadcast is skipped even though the copy still lists it.
		D.ProcessDelegate(Parms);
	}
}

namespace DelegatePrivate
{
	FName NameFromFunctionText(const char* Text)
	{
		// For "&APool::OnHit)" the last "::" is found, the rest is "OnHit)", and the loop trims it
		// to "OnHit". Text without "::" is kept whole, and null is treated as empty text.
		const std::string_view View(Text ? Text : "");
		const size_t Colon = View.rfind("::");
		std::string_view Name = Colon == std::string_view::npos ? View : View.substr(Colon + 2);
		while (!Name.empty() && (Name.back() == ' ' || Name.back() == ')'))
		{
			Name.remove_suffix(1);
		}
		return FName(Name);
	}

	void CheckBinding(const UObject* Object, FName FunctionName, int32 ExpectedNumParms)
	{
		if (!Object)
		{
			return;
		}
		UFunction* Function = Object->FindFunction(FunctionName);
		// A negative expected count turns the parameter check off. A failed check is just logged;
		// the caller still adds the binding.
		const bool bOk = Function && (ExpectedNumParms < 0 || Function->NumParms() == ExpectedNumParms);
		if (bOk)
		{
			return;
		}
		static std::set<std::pair<const UClass*, uint32>> Warned;
		if (Warned.insert({ Object->GetClass(), FunctionName.GetComparisonIndex() }).second)
		{
			UE_LOG(LogCore, Warning, "Delegate binding of %s to %s names %s", *FunctionName.ToString(), *Object->GetClass()->GetName(),
				Function ? "a function with another parameter count" : "no reflected function");
		}
	}
}
