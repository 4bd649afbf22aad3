#pragma once

// Reflected properties: name, kind, offset, size, flags, and type-erased value operations. Type references (the class
// of an object property, the struct of a struct property, ...) are recorded by C++ name and resolved when the owning
// type links, so headers may forward-declare what their properties point at.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptStruct.h"

class UObject;
class UClass;
class UEnum;
class UStruct;
class UFunction;

/** The kinds of reflected values. */
enum class EPropertyKind : uint8
{
	Bool,
	Int8,
	Byte,
	Int16,
	UInt16,
	Int,
	UInt32,
	Int64,
	UInt64,
	Float,
	Double,
	Name,
	Str,
	Text,
	Enum,
	Struct,
	Object,
	WeakObject,
	Class,
	Array,
	Map,
	Set,
	Delegate,
	MulticastDelegate,
};

/** One reflected value slot inside a struct, class or parameter block. */
class COREUOBJECT_API FProperty
{
public:
	FProperty(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId);
	virtual ~FProperty() = default;
	FProperty(const FProperty&) = delete;
	FProperty& operator=(const FProperty&) = delete;

	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	EPropertyKind GetKind() const { return Kind; }
	int32 GetOffset_ForInternal() const { return Offset; }
	int32 GetSize() const { return Ops->Size; }
	int32 GetMinAlignment() const { return Ops->Alignment; }
	UStruct* GetOwnerStruct() const { return Owner; }
	void SetOwnerStruct(UStruct* InOwner) { Owner = InOwner; }
	/** Identifies the exact C++ type, so typed access can be checked. */
	const void* GetTypeId() const { return TypeId; }

	EPropertyFlags PropertyFlags;
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

	/** Address of the value inside a container (object, struct or parameter block). */
	template <typename T = void>
	T* ContainerPtrToValuePtr(void* Container) const
	{
		return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset);
	}
	template <typename T = void>
	const T* ContainerPtrToValuePtr(const void* Container) const
	{
		return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset);
	}

	// Value operations on the value address (not the container)
	void InitializeValue(void* Dest) const { Ops->Construct(Dest); }
	void DestroyValue(void* Dest) const { Ops->Destruct(Dest); }
	void CopyCompleteValue(void* Dest, const void* Src) const { Ops->Copy(Dest, Src); }
	/** Equality where the C++ type offers it, else false. */
	bool Identical(const void* A, const void* B) const;
	void CopyCompleteValue_InContainer(void* DestContainer, const void* SrcContainer) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr(DestContainer), ContainerPtrToValuePtr(SrcContainer));
	}

	/** The C++ type as declared ("float", "TArray<FVector>", "TSubclassOf<AActor>"). */
	virtual FString GetCPPType() const = 0;
	/** Resolves type references recorded by name; a failure is a broken registration and fails check. */
	virtual void Link() {}

	/** Editor metadata from the meta specifier, by key; the content reader honours "ClampMax". */
	TMap<FName, FString> MetaData;

protected:
	FName Name;
	EPropertyKind Kind;
	int32 Offset;
	const FTypeOps* Ops;
	const void* TypeId;
	UStruct* Owner = nullptr;
};

class COREUOBJECT_API FBoolProperty : public FProperty
{
public:
	using FProperty::FProperty;
	bool GetPropertyValue(const void* Value) const { return *static_cast<const bool*>(Value); }
	void SetPropertyValue(void* Value, bool b) const { *static_cast<bool*>(Value) = b; }
	FString GetCPPType() const override { return "bool"; }
};

/** Integers and floating-point numbers. */
class COREUOBJECT_API FNumericProperty : public FProperty
{
public:
	FNumericProperty(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InCppType);

	bool IsFloatingPoint() const { return Kind == EPropertyKind::Float || Kind == EPropertyKind::Double; }
	bool IsInteger() const { return !IsFloatingPoint(); }
	int64 GetSignedIntPropertyValue(const void* Value) const;
	uint64 GetUnsignedIntPropertyValue(const void* Value) const;
	double GetFloatingPointPropertyValue(const void* Value) const;
	void SetIntPropertyValue(void* Value, int64 NewValue) const;
	void SetFloatingPointPropertyValue(void* Value, double NewValue) const;
	/** Range of the integer type, for checked writes from content. */
	bool CanHoldValue(int64 V) const;
	/** The enumeration of a byte property declared as TEnumAsByte, or null. */
	UEnum* GetIntPropertyEnum() const { return Enum; }
	void SetEnumCppName(const char* InName) { EnumCppName = InName; }
	FString GetCPPType() const override;
	void Link() override;

private:
	const char* CppType;
	const char* EnumCppName = nullptr;
	UEnum* Enum = nullptr;
};

class COREUOBJECT_API FNameProperty : public FProperty
{
public:
	using FProperty::FProperty;
	FString GetCPPType() const override { return "FName"; }
};

class COREUOBJECT_API FStrProperty : public FProperty
{
public:
	using FProperty::FProperty;
	FString GetCPPType() const override { return "FString"; }
};

class COREUOBJECT_API FTextProperty : public FProperty
{
public:
	using FProperty::FProperty;
	FString GetCPPType() const override { return "FText"; }
};

/** An enum class (or namespaced enum) stored in its underlying integer. */
class COREUOBJECT_API FEnumProperty : public FProperty
{
public:
	FEnumProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InEnumCppName);
	UEnum* GetEnum() const { return Enum; }
	int64 GetValue(const void* Value) const;
	void SetValue(void* Value, int64 NewValue) const;
	FString GetCPPType() const override { return EnumCppName; }
	void Link() override;

private:
	const char* EnumCppName;
	UEnum* Enum = nullptr;
};

class COREUOBJECT_API FStructProperty : public FProperty
{
public:
	FStructProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InStructCppName);
	UScriptStruct* Struct = nullptr;
	FString GetCPPType() const override { return StructCppName; }
	void Link() override;

private:
	const char* StructCppName;
};

/** Shared base of references to objects (raw, weak and class references). */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
public:
	FObjectPropertyBase(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InClassCppName);
	/** The class every referenced object must be of (for class references: UClass). */
	UClass* PropertyClass = nullptr;
	virtual UObject* GetObjectPropertyValue(const void* Value) const = 0;
	virtual void SetObjectPropertyValue(void* Value, UObject* NewValue) const = 0;
	void Link() override;
	const char* GetClassCppName() const { return ClassCppName; }

protected:
	const char* ClassCppName;
};

class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	UObject* GetObjectPropertyValue(const void* Value) const override { return *static_cast<UObject* const*>(Value); }
	void SetObjectPropertyValue(void* Value, UObject* NewValue) const override { *static_cast<UObject**>(Value) = NewValue; }
	FString GetCPPType() const override;
	void Link() override;
};

class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	UObject* GetObjectPropertyValue(const void* Value) const override;
	void SetObjectPropertyValue(void* Value, UObject* NewValue) const override;
	FString GetCPPType() const override;
};

/** A UClass* or TSubclassOf<T>: a class limited to MetaClass and its subclasses. */
class COREUOBJECT_API FClassProperty : public FObjectPropertyBase
{
public:
	FClassProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InMetaClassCppName, bool bInSubclassOf);
	UClass* MetaClass = nullptr;
	UObject* GetObjectPropertyValue(const void* Value) const override { return *static_cast<UObject* const*>(Value); }
	void SetObjectPropertyValue(void* Value, UObject* NewValue) const override { *static_cast<UObject**>(Value) = NewValue; }
	FString GetCPPType() const override;
	void Link() override;

private:
	const char* MetaClassCppName;
	bool bSubclassOf;
};

/** Type-erased access to a TArray of the inner type. */
struct FScriptArrayOps
{
	int32 (*Num)(const void* Array);
	void* (*GetElement)(void* Array, int32 Index);
	void (*Resize)(void* Array, int32 NewNum);
	void (*RemoveAt)(void* Array, int32 Index);
};

class COREUOBJECT_API FArrayProperty : public FProperty
{
public:
	FArrayProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, FProperty* InInner, const FScriptArrayOps* InArrayOps);
	~FArrayProperty() override;
	FProperty* Inner;
	const FScriptArrayOps* ArrayOps;
	FString GetCPPType() const override { return "TArray<" + Inner->GetCPPType() + ">"; }
	void Link() override { Inner->Link(); }
};

/** Type-erased access to a TMap; iteration index follows insertion order. */
struct FScriptMapOps
{
	int32 (*Num)(const void* Map);
	void* (*GetKey)(void* Map, int32 Index);
	void* (*GetValue)(void* Map, int32 Index);
	/** Adds or finds the key (copied from KeyValue); returns the value address. */
	void* (*FindOrAdd)(void* Map, const void* Key);
	/** The value address for a key, or null. */
	void* (*Find)(void* Map, const void* Key);
	void (*RemoveAt)(void* Map, int32 Index);
	void (*Empty)(void* Map);
	/** Re-reads the keys after they were changed in place. */
	void (*Rehash)(void* Map);
};

class COREUOBJECT_API FMapProperty : public FProperty
{
public:
	FMapProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, FProperty* InKey, FProperty* InValue, const FScriptMapOps* InMapOps);
	~FMapProperty() override;
	FProperty* KeyProp;
	FProperty* ValueProp;
	const FScriptMapOps* MapOps;
	FString GetCPPType() const override { return "TMap<" + KeyProp->GetCPPType() + ", " + ValueProp->GetCPPType() + ">"; }
	void Link() override
	{
		KeyProp->Link();
		ValueProp->Link();
	}
};

struct FScriptSetOps
{
	int32 (*Num)(const void* Set);
	void* (*GetElement)(void* Set, int32 Index);
	/** Adds a copy of the element unless an equal one is present. */
	void (*Add)(void* Set, const void* Element);
	bool (*Contains)(const void* Set, const void* Element);
	void (*RemoveAt)(void* Set, int32 Index);
	void (*Empty)(void* Set);
	void (*Rehash)(void* Set);
};

class COREUOBJECT_API FSetProperty : public FProperty
{
public:
	FSetProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, FProperty* InElement, const FScriptSetOps* InSetOps);
	~FSetProperty() override;
	FProperty* ElementProp;
	const FScriptSetOps* SetOps;
	FString GetCPPType() const override { return "TSet<" + ElementProp->GetCPPType() + ">"; }
	void Link() override { ElementProp->Link(); }
};

/** Dynamic delegates: the signature is resolved from the delegate type's C++ name. */
class COREUOBJECT_API FDelegateProperty : public FProperty
{
public:
	FDelegateProperty(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InDelegateCppName);
	UFunction* SignatureFunction = nullptr;
	FString GetCPPType() const override { return DelegateCppName; }
	void Link() override;

private:
	const char* DelegateCppName;
};

using FMulticastDelegateProperty = FDelegateProperty;

/** Iterates a struct's properties base first, as TFieldIterator<FProperty> does. */
template <typename T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* Struct) : List(&Struct->GetProperties()) { Skip(); }
	explicit operator bool() const { return Index < List->Num(); }
	TFieldIterator& operator++()
	{
		++Index;
		Skip();
		return *this;
	}
	T* operator*() const { return static_cast<T*>((*List)[Index]); }
	T* operator->() const { return static_cast<T*>((*List)[Index]); }

private:
	void Skip()
	{
		while (Index < List->Num() && !dynamic_cast<T*>((*List)[Index]))
		{
			++Index;
		}
	}
	const TArray<FProperty*>* List;
	int32 Index = 0;
};

/** Casts between property kinds, null on mismatch. */
template <typename T>
T* CastField(FProperty* Property)
{
	return dynamic_cast<T*>(Property);
}
template <typename T>
const T* CastField(const FProperty* Property)
{
	return dynamic_cast<const T*>(Property);
}
