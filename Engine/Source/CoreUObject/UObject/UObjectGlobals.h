#pragma once

// Object creation, lookup and loading, and the initializer that carries a new object's class, name, outer and
// subobject overrides through its constructor chain.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

#include <functional>

/** What a NewObject call asks for. */
struct FStaticConstructObjectParameters
{
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	/** The object whose values the new one copies; the class default object when null. */
	UObject* Template = nullptr;
};

/**
 * Lives on the construction stack while a constructor chain runs. Constructors taking `const FObjectInitializer&`
 * may redirect or suppress the base's default subobjects before calling the base constructor.
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	/** The initializer of the constructor chain running now; only valid inside constructors. */
	static FObjectInitializer& Get();

	UClass* GetClass() const { return Class; }
	UObject* GetObj() const { return Obj; }
	FName GetName() const { return Name; }
	UObject* GetOuter() const { return Outer; }
	EObjectFlags GetFlags() const { return Flags; }

	/** Creates the named subobject of class T instead of the class the base constructor asks for. */
	template <typename T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	/** Skips an optional subobject of the base constructor. */
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

	template <typename TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(), TReturnType::StaticClass(), true, bTransient));
	}
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient) const;

private:
	friend class UObject;

	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	mutable UObject* Obj = nullptr;
	mutable TArray<TPair<FName, UClass*>> SubobjectOverrides;
	mutable TArray<FName> SubobjectsToSkip;
};

/** Creates an object: constructor chain, then the template's (or class default's) property values. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

/** The package of transient objects. */
COREUOBJECT_API UPackage* GetTransientPackage();
/** True for the transient package, without creating it. */
COREUOBJECT_API bool IsTransientPackage(const UObject* Object);
/** Finds or creates a package by its full name ("/Game/Maps/Demo"). */
COREUOBJECT_API UPackage* CreatePackage(UObject* Outer, const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* Outer, const TCHAR* PackageName);

template <typename T>
T* NewObject(UObject* Outer = GetTransientPackage())
{
	FStaticConstructObjectParameters Params;
	Params.Class = T::StaticClass();
	Params.Outer = Outer;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <typename T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	if (!Class)
	{
		Class = T::StaticClass();
	}
	checkf(Class->IsChildOf(T::StaticClass()), "NewObject: class %s is not a %s", *Class->GetName(), *T::StaticClass()->GetName());
	FStaticConstructObjectParameters Params;
	Params.Class = Class;
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <typename T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template);
}

/**
 * Finds an object by path ("/Script/Engine.Actor", "/Game/Maps/Demo.Demo") or, with an outer, by name inside it.
 * ANY_PACKAGE as the outer searches every package for a short name.
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);

template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template <typename T>
T* FindObject(const TCHAR* PathOrName)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), nullptr, PathOrName, false));
}

template <typename T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name)
{
	T* Result = FindObject<T>(Outer, Name);
	checkf(Result, "FindObjectChecked failed for %s", Name);
	return Result;
}

/** Loads content on demand through the content loader; loaded assets stay cached until exit. */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, FString* OutError = nullptr);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, FString* OutError = nullptr);

template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name));
}

template <typename T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name);
}

/** "<Class>_<N>", counted per world and class from 0. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

/** Hooks the content loader installs, so that core lookups can reach content. */
struct COREUOBJECT_API FCoreUObjectDelegates
{
	/** Loads "/Game/..." paths: returns the asset or null with an error message. */
	static std::function<UObject*(const FString& Path, UClass* Class, FString& OutError)> LoadAsset;
};

/** Counts of world-touching calls, so tests can show that constructors of defaults make none. */
struct COREUOBJECT_API FConstructionWatch
{
	static int32 AssetLoads;
	static int32 WorldsCreated;
	static int32 ServiceRegistrations;
};
