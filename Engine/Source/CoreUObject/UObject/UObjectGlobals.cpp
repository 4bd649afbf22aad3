/*
 * Creates objects and finds or loads them by path. StaticConstructObject_Internal is the centre of
 * creation: it pushes an FObjectInitializer, runs the class constructor, then copies values from
 * an archetype over the finished object and its default subobjects. Constructors reach the
 * initializer through a shared stack and create subobjects with it, which re-enters the same
 * function one level deeper. Lookups walk FUObjectArray one name at a time or scan the type
 * registry, and loading falls back to the LoadAsset hook only when the lookup finds nothing.
 */
#include "UObject/UObjectGlobals.h"

#include "UObject/ObjectReferences.h"
#include "UObject/Package.h"
#include "UObject/TypeRegistry.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

#include <unordered_map>
#include <vector>

std::function<UObject*(const FString& Path, UClass* Class, FString& OutError)> FCoreUObjectDelegates::LoadAsset;
int32 FConstructionWatch::AssetLoads = 0;
int32 FConstructionWatch::WorldsCreated = 0;
int32 FConstructionWatch::ServiceRegistrations = 0;

namespace
{
	std::vector<FObjectInitializer*>& InitializerStack()
	{
		static std::vector<FObjectInitializer*> Stack;
		return Stack;
	}
}

FObjectInitializer::FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
{
	// Constructions nest: a constructor that creates a subobject pushes a second initializer above
	// its own, and Get then returns the inner one until that constructor ends. The destructor
	// checks this last-in, first-out order.
	InitializerStack().push_back(this);
}

FObjectInitializer::~FObjectInitializer()
{
	check(!InitializerStack().empty() && InitializerStack().back() == this);
	InitializerStack().pop_back();
}

FObjectInitializer& FObjectInitializer::Get()
{
	checkf(!InitializerStack().empty(), "objects are created with NewObject, never with new");
	return *InitializerStack().back();
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
	for (auto& Entry : SubobjectOverrides)
	{
		if (Entry.Key == SubobjectName)
		{
			Entry.Value = InClass;
			return *this;
		}
	}
	SubobjectOverrides.Add(TPair<FName, UClass*>(SubobjectName, InClass));
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	SubobjectsToSkip.AddUnique(SubobjectName);
	return *this;
}

// Picks the class, derives the flags from the outer and constructs the subobject under its fixed
// name. The result is null only for an optional subobject that was asked to be skipped; a skip
// request for a required one has no effect.
UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient) const
{
	check(InOuter && ReturnType && ClassToCreateByDefault);
	if (!bIsRequired && SubobjectsToSkip.Contains(SubobjectName))
	{
		return nullptr;
	}
	UClass* ToCreate = ClassToCreateByDefault;
	for (const auto& Entry : SubobjectOverrides)
	{
		// An override with a null class is ignored, which leaves the default class in place.
		if (Entry.Key == SubobjectName && Entry.Value)
		{
			// The template overload casts the result to its return type without a check, so an
			// unrelated override class has to be stopped here.
			checkf(Entry.Value->IsChildOf(ReturnType), "subobject %s override %s is not a %s", *SubobjectName.ToString(), *Entry.Value->GetName(), *ReturnType->GetName());
			ToCreate = Entry.Value;
		}
	}
	checkf(!ToCreate->HasAnyClassFlags(CLASS_Abstract), "default subobject %s of abstract class %s", *SubobjectName.ToString(), *ToCreate->GetName());
	// CollectPairs matches subobjects to their archetypes by name, so a name may occur only once
	// within an outer.
	checkf(!FUObjectArray::Get().FindByOuterAndName(InOuter, SubobjectName), "default subobject %s created twice in %s", *SubobjectName.ToString(), *InOuter->GetName());

	EObjectFlags SubFlags = RF_DefaultSubObject | (InOuter->GetFlags() & (RF_Transient | RF_Public));
	if (InOuter->IsTemplate())
	{
		SubFlags |= RF_ArchetypeObject;
	}
	if (bTransient)
	{
		SubFlags |= RF_Transient;
	}
	FStaticConstructObjectParameters Params;
	Params.Class = ToCreate;
	Params.Outer = InOuter;
	Params.Name = SubobjectName;
	// No template is set, and RF_DefaultSubObject keeps the constructor function from copying
	// class defaults. The values arrive later, when the outermost object's copy walks down to this
	// subobject.
	Params.SetFlags = SubFlags;
	return StaticConstructObject_Internal(Params);
}

namespace
{
	struct FTreePair
	{
		UObject* Instance;
		UObject* Archetype;
	};

	/** Pairs an object and its nested default subobjects with the archetype's of the same names. */
	void CollectPairs(UObject* Instance, UObject* Archetype, bool bArchetypeIsTree, std::vector<FTreePair>& OutPairs, std::unordered_map<UObject*, UObject*>& OutRedirects)
	{
		OutPairs.push_back(FTreePair{ Instance, Archetype });
		// Only objects of the archetype's own tree become redirect keys. A class default object
		// that stands in for a missing counterpart supplies values, but references to it are left
		// alone.
		if (Archetype && bArchetypeIsTree)
		{
			OutRedirects[Archetype] = Instance;
		}
		const std::vector<UObject*>* Children = FUObjectArray::Get().GetChildren(Instance);
		if (!Children)
		{
			return;
		}
		// The loop runs over a copy, so changes to the registered child list during the recursion
		// cannot invalidate it.
		const std::vector<UObject*> Copy = *Children;
		for (UObject* Child : Copy)
		{
			if (!Child->IsDefaultSubobject())
			{
				continue;
			}
			UObject* ChildArchetype = (Archetype && bArchetypeIsTree) ? FUObjectArray::Get().FindByOuterAndName(Archetype, Child->GetFName()) : nullptr;
			if (ChildArchetype && Child->IsA(ChildArchetype->GetClass()))
			{
				CollectPairs(Child, ChildArchetype, true, OutPairs, OutRedirects);
			}
			else
			{
				// No counterpart in the archetype: the subobject's own class defaults apply.
				UObject* ClassDefault = Child->GetClass()->GetDefaultObject();
				CollectPairs(Child, ClassDefault == Child ? nullptr : ClassDefault, false, OutPairs, OutRedirects);
			}
		}
	}

	// Works in two passes over the paired trees. The first copies property values, which also
	// brings over pointers into the archetype's tree; the second turns those into pointers to the
	// matching new objects. If template T holds a pointer to its subobject T.Mesh, the new object
	// N first receives T.Mesh and then ends up with N.Mesh. References to objects outside the
	// archetype's tree stay as copied.
	void CopyFromArchetype(UObject* Object, UObject* Archetype)
	{
		std::vector<FTreePair> Pairs;
		std::unordered_map<UObject*, UObject*> Redirects;
		CollectPairs(Object, Archetype, true, Pairs, Redirects);
		for (const FTreePair& Pair : Pairs)
		{
			// Properties are taken from the archetype's class, so the instance must be of that
			// class or a subclass to have them at the same offsets.
			if (!Pair.Archetype || !Pair.Instance->IsA(Pair.Archetype->GetClass()))
			{
				continue;
			}
			for (FProperty* P : Pair.Archetype->GetClass()->GetProperties())
			{
				P->CopyCompleteValue_InContainer(Pair.Instance, Pair.Archetype);
			}
		}
		if (Redirects.empty())
		{
			return;
		}
		const FReferenceVisitor Redirect = [&Redirects](UObject*& Ref)
		{
			if (Ref)
			{
				const auto It = Redirects.find(Ref);
				if (It != Redirects.end())
				{
					Ref = It->second;
				}
			}
		};
		for (const FTreePair& Pair : Pairs)
		{
			VisitObjectReferences(Pair.Instance, Redirect);
		}
	}
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = Params.Class;
	checkf(Class, "NewObject without a class");
	checkf(Class->ClassConstructor, "class %s has no constructor", *Class->GetName());
	const bool bIsClassDefault = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	// An abstract class may still have its class default object, but no other instance.
	checkf(bIsClassDefault || !Class->HasAnyClassFlags(CLASS_Abstract), "cannot create an object of the abstract class %s", *Class->GetName());

	UObject* Outer = Params.Outer;
	const bool bIsPackage = Class->IsChildOf(UPackage::StaticClass());
	// Packages may stay without an outer. Without this exception, creating the transient package
	// would ask for the transient package before its pointer is set and recurse without end.
	if (!Outer && !bIsPackage)
	{
		Outer = GetTransientPackage();
	}
	const FName Name = Params.Name.IsNone() ? MakeUniqueObjectName(Outer, Class) : Params.Name;
	// The object table would silently replace the lookup entry of an existing object with this
	// name, so a duplicate is stopped before construction.
	checkf(!FUObjectArray::Get().FindByOuterAndName(Outer, Name), "an object named %s already exists in %s", *Name.ToString(), Outer ? *Outer->GetPathName() : "(none)");

	UObject* Object = nullptr;
	{
		FObjectInitializer Initializer(Class, Outer, Name, Params.SetFlags);
		Object = Class->ClassConstructor(Initializer);
		check(Object && Initializer.GetObj() == Object);
	}
	// This comes before the copy, so that default subobjects added here are already registered
	// when CollectPairs walks the children.
	Class->CreateAdditionalSubobjects(Object);

	UObject* Archetype = Params.Template;
	// Without an explicit template, a class default object keeps its constructor's values, and a
	// default subobject waits for its outer's copy.
	if (!Archetype && !bIsClassDefault && !(Params.SetFlags & RF_DefaultSubObject))
	{
		Archetype = Class->GetDefaultObject();
	}
	if (Archetype && Archetype != Object)
	{
		CopyFromArchetype(Object, Archetype);
	}
	// Runs after the copy, so it sees the archetype's values. For a default subobject it runs
	// inside the outer's constructor, before the outer's copy reaches the subobject.
	Object->PostInitProperties();
	return Object;
}

namespace
{
	UPackage* GTransientPackage = nullptr;
}

UPackage* GetTransientPackage()
{
	if (!GTransientPackage)
	{
		GTransientPackage = CreatePackage(nullptr, "/Engine/Transient");
	}
	return GTransientPackage;
}

bool IsTransientPackage(const UObject* Object)
{
	// The null test matters while the transient package does not exist yet, because null would
	// then compare equal to the unset pointer.
	return Object && Object == GTransientPackage;
}

UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName)
{
	UObject* Found = FUObjectArray::Get().FindByOuterAndName(Outer, FName(PackageName));
	// An object of another class under this name counts as not found. CreatePackage would then go
	// on to construct and fail the duplicate-name check.
	return (Found && Found->IsA(UPackage::StaticClass())) ? static_cast<UPackage*>(Found) : nullptr;
}

UPackage* CreatePackage(UObject* Outer, const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(Outer, PackageName))
	{
		return Existing;
	}
	FStaticConstructObjectParameters Params;
	Params.Class = UPackage::StaticClass();
	Params.Outer = Outer;
	Params.Name = FName(PackageName);
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	const FName Base = BaseName.IsNone() ? (Class ? Class->GetFName() : FName("Object")) : BaseName;
	// The world pointer serves only as a counter key. Two outers in one world share a counter, so
	// their generated names continue one sequence.
	UObject* WorldScope = Outer ? reinterpret_cast<UObject*>(Outer->GetWorld()) : nullptr;
	return FUObjectArray::Get().MakeUniqueName(WorldScope, Outer, Base);
}

namespace
{
	bool ClassMatches(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		if (!Class)
		{
			return true;
		}
		return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
	}

	/** Resolves "Package.Object:Sub.Sub" below an outer; '.' and ':' both separate levels. */
	UObject* ResolvePath(UObject* Outer, const FString& Path)
	{
		// For "Demo.Level:Lamp" the loop looks up Demo in the outer, Level in Demo and Lamp in
		// Level. A missing level ends the search with null, and an empty path returns the outer
		// itself.
		UObject* Current = Outer;
		FString Rest = Path;
		while (!Rest.IsEmpty())
		{
			int32 Cut = INDEX_NONE;
			for (int32 I = 0; I < Rest.Len(); ++I)
			{
				if (Rest[I] == '.' || Rest[I] == ':')
				{
					Cut = I;
					break;
				}
			}
			const FString Part = Cut == INDEX_NONE ? Rest : Rest.Left(Cut);
			Rest = Cut == INDEX_NONE ? FString() : Rest.Mid(Cut + 1);
			Current = FUObjectArray::Get().FindByOuterAndName(Current, FName(Part));
			if (!Current)
			{
				return nullptr;
			}
		}
		return Current;
	}
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Text(Name);
	UObject* Found = nullptr;
	// ANY_PACKAGE is a marker, so it is handled before InOuter is used as an object. Only types in
	// the registry are searched, and the first match in its order wins.
	if (InOuter == ANY_PACKAGE)
	{
		for (UField* Type : FTypeRegistry::Get().GetAllTypes())
		{
			if (Type->GetFName() == FName(Text) && ClassMatches(Type, Class, bExactClass))
			{
				return Type;
			}
		}
		return nullptr;
	}
	if (InOuter)
	{
		Found = ResolvePath(InOuter, Text);
	}
	else if (Text.StartsWith("/"))
	{
		// A package name runs to the first '.'; the rest names objects inside it.
		int32 Dot = Text.Find(".");
		// "/Game/Maps/Demo.Demo" has its first dot at index 15, which gives the package
		// "/Game/Maps/Demo" and the inner path "Demo". Without a dot the package itself is the
		// result.
		const FString PackageName = Dot == INDEX_NONE ? Text : Text.Left(Dot);
		UObject* Package = FindPackage(nullptr, *PackageName);
		if (Package)
		{
			Found = Dot == INDEX_NONE ? Package : ResolvePath(Package, Text.Mid(Dot + 1));
		}
	}
	else
	{
		// A short name: the native packages are searched in registration order.
		for (UField* Type : FTypeRegistry::Get().GetAllTypes())
		{
			if (Type->GetFName() == FName(Text) && ClassMatches(Type, Class, bExactClass))
			{
				return Type;
			}
		}
	}
	return (Found && ClassMatches(Found, Class, bExactClass)) ? Found : nullptr;
}

// Returns an object that already exists, or else passes "/Game/" paths to the loader hook. InOuter
// matters only for the first lookup. OutError is optional and is written only on failure.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, FString* OutError)
{
	if (UObject* Existing = StaticFindObject(Class, InOuter, Name))
	{
		return Existing;
	}
	FString Path(Name ? Name : "");
	if (!Path.StartsWith("/Game/") || !FCoreUObjectDelegates::LoadAsset)
	{
		if (OutError)
		{
			*OutError = "no object " + Path;
		}
		return nullptr;
	}
	++FConstructionWatch::AssetLoads;
	FString Error;
	UObject* Loaded = FCoreUObjectDelegates::LoadAsset(Path, Class, Error);
	if (!Loaded && OutError)
	{
		*OutError = Error;
	}
	// LoadObject casts the result to its type unchecked, so an asset of another class must become
	// null here.
	if (Loaded && Class && !Loaded->IsA(Class))
	{
		if (OutError)
		{
			*OutError = Path + " is a " + Loaded->GetClass()->GetName() + ", not a " + Class->GetName();
		}
		return nullptr;
	}
	return Loaded;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, FString* OutError)
{
	UObject* Loaded = StaticLoadObject(UClass::StaticClass(), InOuter, Name, OutError);
	// StaticLoadObject has already checked that the result is a UClass, which makes this cast
	// valid. A null result passes through with the error already set.
	UClass* AsClass = static_cast<UClass*>(Loaded);
	if (AsClass && BaseClass && !AsClass->IsChildOf(BaseClass))
	{
		if (OutError)
		{
			*OutError = FString(Name) + " is not a subclass of " + BaseClass->GetName();
		}
		return nullptr;
	}
	return AsClass;
}
