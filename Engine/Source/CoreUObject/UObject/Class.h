#pragma once

// UClass: a reflected class with its flags, configuration section, constructor, class default object, functions
// and implemented interfaces. Data classes made from content are UClasses too, with a native parent.

#include "UObject/Struct.h"
#include "UObject/ObjectMacros.h"
#include "Class.generated.h"

class UFunction;
class FObjectInitializer;

/** Constructs an instance of the native C++ type behind a class, with the initializer on the construction stack. */
using FClassConstructor = UObject* (*)(const FObjectInitializer& ObjectInitializer);

/** One interface a class implements natively, with the cast from the object to the interface's native side. */
struct FImplementedInterface
{
	UClass* Class = nullptr;
	void* (*CastToInterface)(UObject* Object) = nullptr;
};

UCLASS()
class COREUOBJECT_API UClass : public UStruct
{
	GENERATED_BODY()

public:
	UClass() = default;
	explicit UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

	EClassFlags ClassFlags = CLASS_None;
	/** The configuration section ("Engine", "Game"), inherited from the base unless a class names its own. */
	FName ClassConfigName;
	FClassConstructor ClassConstructor = nullptr;
	/** Size of the C++ type and a checksum of the reflected layout, recorded at registration. */
	uint32 PropertiesChecksum = 0;

	// Hierarchy
	UClass* GetSuperClass() const;
	/** Reflexive. */
	bool IsChildOf(const UStruct* SomeBase) const { return UStruct::IsChildOf(SomeBase); }
	template <typename T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}
	/** The nearest native class: this class itself unless it came from content. */
	UClass* GetNativeClass() const;
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	// Flags
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	FName GetConfigName() const { return ClassConfigName; }

	// Default object
	/** The class default object, created on first request. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <typename T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	/** Class default objects use the name "Default__<Class>". */
	FName GetDefaultObjectName() const;

	// Functions
	/** Registers a function declared by this class. */
	void AddFunction(UFunction* Function);
	/** Searches this class, then its bases. */
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	const TMap<FName, UFunction*>& GetOwnFunctions() const { return OwnFunctions; }

	// Interfaces
	void AddInterface(const FImplementedInterface& Interface) { Interfaces.Add(Interface); }
	const TArray<FImplementedInterface>& GetOwnInterfaces() const { return Interfaces; }
	/** True when this class or a base implements the interface (or a child of it). */
	bool ImplementsInterface(const UClass* SomeInterface) const;
	/** The address of the interface's native side inside Object, or null. */
	void* GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const;

	// Hooks for subclasses of UClass (data classes)
	/** Creates extra subobjects of an instance after its native constructor and before defaults are copied. */
	virtual void CreateAdditionalSubobjects(UObject* Object) const {}

	void Link() override;

protected:
	/** Creates the class default object; data classes apply their content values here. */
	virtual UObject* CreateDefaultObject();

	mutable UObject* ClassDefaultObject = nullptr;

private:
	TMap<FName, UFunction*> OwnFunctions;
	TArray<FImplementedInterface> Interfaces;
};

/** Shorthand for a class's default object, as the engine names it. */
template <typename T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

template <typename T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

template <typename T>
const T* GetDefault(const UClass* Class)
{
	return static_cast<const T*>(Class->GetDefaultObject());
}
