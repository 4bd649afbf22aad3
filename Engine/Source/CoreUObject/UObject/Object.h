#pragma once

// UObject: the base of every reflected object. Objects are created through NewObject (or as default subobjects in
// constructors), named uniquely within their outer, and destroyed by being marked pending kill; memory is freed only
// when the world they belong to is torn down.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Object.generated.h"

class UClass;
class UFunction;
class UPackage;
class UWorld;
class FObjectInitializer;

UCLASS()
class COREUOBJECT_API UObject
{
	GENERATED_BODY()

public:
	/** Constructors take their class, name, outer and flags from the initializer of the NewObject call that runs them. */
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	// Identity
	/** The object's class (a data class for instances of content classes). */
	UClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	UObject* GetOuter() const { return OuterPrivate; }
	/** The package at the end of the outer chain. */
	UPackage* GetOutermost() const;
	/** "/Script/Engine.Actor", "/Game/Maps/Demo.Demo:PersistentLevel.Start_1" style path. */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	/** Class name, a space, and the path name. */
	FString GetFullName() const;
	/** Index in the global object array; unique among live objects. */
	int32 GetUniqueID() const { return InternalIndex; }
	/** The world this object lives in, through its outer chain; null for class defaults and assets. */
	virtual UWorld* GetWorld() const;

	template <typename T>
	T* GetTypedOuter() const
	{
		for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA(T::StaticClass()))
			{
				return static_cast<T*>(Outer);
			}
		}
		return nullptr;
	}
	UObject* GetTypedOuter(UClass* Target) const;
	/** True when Other is somewhere in this object's outer chain. */
	bool IsIn(const UObject* Other) const;

	// Type tests
	/** True for the class itself and its subclasses. */
	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	// State
	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
	bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
	/** True for class default objects, archetypes and everything inside them. */
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;
	bool IsDefaultSubobject() const { return HasAnyFlags(RF_DefaultSubObject); }
	bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
	/** Nothing is ever unreachable: there is no collection during a level. */
	bool IsUnreachable() const { return false; }
	bool IsPendingKillOrUnreachable() const { return IsPendingKill(); }
	/** Marks the object dead; it stays allocated until its world is torn down. */
	void MarkPendingKill();
	/** The class default object of this object's class. */
	UObject* GetArchetype() const;

	// Reflection
	/** Finds a reflected function by name on the object's class, searching upward. */
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	/** Calls a reflected function with a parameter block laid out as the function's parameters. */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Subobjects (constructors only)
	/** Creates a named default subobject of this object; overrides from the initializer apply. */
	template <typename T>
	T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), T::StaticClass(), true, bTransient));
	}
	/** As CreateDefaultSubobject, but a subclass may suppress it with DoNotCreateDefaultSubobject. */
	template <typename T>
	T* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), T::StaticClass(), false, bTransient));
	}
	template <typename TReturnType, typename TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient);
	/** Default subobjects of this object, in creation order. */
	void GetDefaultSubobjects(TArray<UObject*>& OutSubobjects) const;
	/** The default subobject with this name, or null. */
	UObject* GetDefaultSubobjectByName(FName ToFind) const;

	// Lifecycle hooks
	/** After the reflected properties took their defaults; before content values. */
	virtual void PostInitProperties() {}
	/** Before memory is freed at world teardown or exit. */
	virtual void BeginDestroy() {}

private:
	friend class FObjectInitializer;
	friend class FUObjectArray;
	friend struct FObjectConstruction;

	void InitFromInitializer(const FObjectInitializer& ObjectInitializer);

	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
};

/** Low-level access for the type registry and object construction. */
struct COREUOBJECT_API FObjectConstruction
{
	static void SetClass(UObject* Object, UClass* Class) { Object->ClassPrivate = Class; }
};

/** Non-null and not pending kill. */
COREUOBJECT_API bool IsValid(const UObject* Test);
