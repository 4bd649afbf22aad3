/*
 * Gives each object its identity at construction, answers questions about its outer chain and
 * class, and dispatches reflected calls. The constructors copy class, name, outer and flags from
 * an FObjectInitializer and register the object in the global FUObjectArray, which later serves
 * the subobject lookups. ProcessEvent routes events through FEventOverrides before falling back to
 * the function's native thunk. Destruction undoes both registrations.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/EventOverrides.h"
#include "UObject/Function.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <string>
#include <string_view>

UObject::UObject()
{
	InitFromInitializer(FObjectInitializer::Get());
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	InitFromInitializer(ObjectInitializer);
}

void UObject::InitFromInitializer(const FObjectInitializer& ObjectInitializer)
{
	// An initializer that already holds an object has been used, which happens when a second
	// UObject is constructed directly while the first one's initializer is current.
	checkf(!ObjectInitializer.Obj, "an initializer constructs one object; create objects with NewObject");
	ClassPrivate = ObjectInitializer.Class;
	NamePrivate = ObjectInitializer.Name;
	OuterPrivate = ObjectInitializer.Outer;
	ObjectFlags = ObjectInitializer.Flags;
	// CreateDefaultSubobject compares this pointer with its caller, so it has to be set before any
	// derived constructor body runs.
	ObjectInitializer.Obj = this;
	InternalIndex = FUObjectArray::Get().Add(this, OuterPrivate, NamePrivate);
	FUObjectArray::FItem& Item = FUObjectArray::Get().GetItem(InternalIndex);
	// An object placed directly in the transient package is tied to the current transient world
	// through its array item, since its outer does not name one.
	if (IsTransientPackage(OuterPrivate))
	{
		Item.TransientWorld = FUObjectArray::Get().GetCurrentTransientWorld();
	}
}

UObject::~UObject()
{
	// Object overrides are keyed by address, so they must go before the memory can be reused by
	// another object.
	FEventOverrides::Get().ClearObjectOverrides(this);
	FUObjectArray::Get().Remove(this);
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	// The cast relies on the outer chain ending in a package.
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

namespace
{
	/** What comes before an object's name in a path: a package's direct children follow a '.', deeper objects a ':'
	 *  after the first level below a package. */
	const TCHAR* PathSeparatorBelow(const UObject& Outer)
	{
		const bool bOuterIsPackage = !Outer.GetOuter();
		// For /Game/Maps/Demo.Demo:PersistentLevel.Start_1, the package is followed by a dot, the
		// asset Demo just below it by a colon, and PersistentLevel by a dot again.
		const bool bOuterOuterIsPackage = Outer.GetOuter() && !Outer.GetOuter()->GetOuter();
		return bOuterIsPackage ? "." : (bOuterOuterIsPackage ? ":" : ".");
	}

	/** The outermost object the path shows: the one just below StopOuter, or the one with no outer. */
	bool EndsPath(const UObject& Object, const UObject* StopOuter)
	{
		return !Object.GetOuter() || Object.GetOuter() == StopOuter;
	}
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return FString();
	}
	// Sized first and written once: records take the path of their component every time.
	size_t Length = 0;
	// Adds up the names and one separator per step. Names of 15, 4, 15 and 7 characters with three
	// separators give 44. A StopOuter that is not in the chain leaves the full path.
	for (const UObject* Object = this;; Object = Object->GetOuter())
	{
		Length += static_cast<size_t>(Object->NamePrivate.GetPlainString().Len());
		if (EndsPath(*Object, StopOuter))
		{
			break;
		}
		Length += 1;
	}
	std::string Path(Length, '\0');
	size_t End = Length;
	// Fills the string from the back, because the walk goes from the object outwards. In the
	// 44-character example the last name starts at 37, its separator sits at 36, and the outermost
	// name ends up at 0.
	for (const UObject* Object = this;; Object = Object->GetOuter())
	{
		const std::string_view Name = Object->NamePrivate.GetPlainString().View();
		End -= Name.size();
		Path.replace(End, Name.size(), Name);
		if (EndsPath(*Object, StopOuter))
		{
			break;
		}
		End -= 1;
		Path[End] = *PathSeparatorBelow(*Object->GetOuter());
	}
	return FString(std::move(Path));
}

FString UObject::GetFullName() const
{
	return (ClassPrivate ? ClassPrivate->GetName() : FString("None")) + " " + GetPathName();
}

UWorld* UObject::GetWorld() const
{
	// Recurses up the outer chain until an override of this virtual answers; a chain without one
	// ends in null.
	return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

UObject* UObject::GetTypedOuter(UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObject::IsIn(const UObject* Other) const
{
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == Other)
		{
			return true;
		}
	}
	return false;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
	// The walk starts at the object itself, so a subobject of a class default object counts as a
	// template even without the flag.
	for (const UObject* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

void UObject::MarkPendingKill()
{
	SetFlags(RF_PendingKill);
}

UObject* UObject::GetArchetype() const
{
	// A class default object is based on its parent class's default object, not on itself. For the
	// root class there is no parent, and the result is null.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = ClassPrivate ? ClassPrivate->GetSuperClass() : nullptr;
		return Super ? Super->GetDefaultObject() : nullptr;
	}
	return ClassPrivate ? ClassPrivate->GetDefaultObject() : nullptr;
}

UFunction* UObject::FindFunction(FName InName) const
{
	return ClassPrivate ? ClassPrivate->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, "function %s not found on %s", *InName.ToString(), *GetFullName());
	return Function;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	if (Function->HasAnyFunctionFlags(FUNC_Event))
	{
		FEventOverrides& Overrides = FEventOverrides::Get();
		// Recorded before the override lookup, so overridden calls are counted too.
		Overrides.Record(this, Function->GetFName());
		if (const FEventOverride* Override = Overrides.Find(this, Function->GetFName()))
		{
			// Copy: the override may replace itself while it runs.
			const FEventOverride Call = *Override;
			// The callable passed as CallNative goes straight to Invoke; calling ProcessEvent
			// there would find the same override again and recurse. It shares Parms with the
			// override, so results written by the native code are visible to it.
			Call(this, Function, Parms, [this, Function, Parms]() { Function->Invoke(this, Parms); });
			return;
		}
	}
	Function->Invoke(this, Parms);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient)
{
	FObjectInitializer& Current = FObjectInitializer::Get();
	// Holds only while this object is the one being built by the current initializer.
	checkf(Current.GetObj() == this, "CreateDefaultSubobject may only be called from the constructor of %s", *GetName());
	return Current.CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreateByDefault, bIsRequired, bTransient);
}

void UObject::GetDefaultSubobjects(TArray<UObject*>& OutSubobjects) const
{
	OutSubobjects.Reset();
	// Only direct children are listed, and an object without any may have no list at all.
	if (const std::vector<UObject*>* Children = FUObjectArray::Get().GetChildren(this))
	{
		for (UObject* Child : *Children)
		{
			if (Child->IsDefaultSubobject())
			{
				OutSubobjects.Add(Child);
			}
		}
	}
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	UObject* Found = FUObjectArray::Get().FindByOuterAndName(this, ToFind);
	// An ordinary child can carry the requested name, so the flag is checked after the lookup.
	return (Found && Found->IsDefaultSubobject()) ? Found : nullptr;
}

bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKill();
}
