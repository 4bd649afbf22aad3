/*
 * Implements the property descriptors, which read, write, compare and name values in raw memory. A
 * constructor stores only the C++ names of the types it refers to, and Link later resolves them
 * through FTypeRegistry, so a descriptor can exist before those types are registered. Link must
 * run before the resolved pointers are used, and it stops with a check if a name is unknown. Value
 * accessors take the address of the value itself and do not add the property's offset.
 */
#include "UObject/UnrealType.h"

#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/TypeRegistry.h"
#include "UObject/WeakObjectPtr.h"

#include <cstring>
#include <limits>

FProperty::FProperty(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId)
	: PropertyFlags(InFlags)
	, Name(InName)
	, Kind(InKind)
	, Offset(InOffset)
	, Ops(InOps)
	, TypeId(InTypeId)
{
}

bool FProperty::Identical(const void* A, const void* B) const
{
	// A type without an equality operation compares as different, even against the same value.
	return Ops->Equals ? Ops->Equals(A, B) : false;
}

FNumericProperty::FNumericProperty(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InCppType)
	: FProperty(InName, InKind, InOffset, InFlags, InOps, InTypeId)
	, CppType(InCppType)
{
}

namespace
{
	// Copying the bytes avoids the alignment and aliasing rules that reading through a cast
	// pointer would have to meet.
	template <typename T>
	T Read(const void* V)
	{
		T Out;
		std::memcpy(&Out, V, sizeof(T));
		return Out;
	}
	template <typename T>
	void Write(void* V, T In)
	{
		std::memcpy(V, &In, sizeof(T));
	}
}

// Widens the stored value according to its kind. Floating-point values lose their fraction toward
// zero, so -2.7 gives -2. A UInt64 above the int64 range keeps its bits and turns negative:
// 18446744073709551615 gives -1. Kinds not listed give 0.
int64 FNumericProperty::GetSignedIntPropertyValue(const void* Value) const
{
	switch (Kind)
	{
	case EPropertyKind::Int8: return Read<int8>(Value);
	case EPropertyKind::Byte: return Read<uint8>(Value);
	case EPropertyKind::Int16: return Read<int16>(Value);
	case EPropertyKind::UInt16: return Read<uint16>(Value);
	case EPropertyKind::Int: return Read<int32>(Value);
	case EPropertyKind::UInt32: return Read<uint32>(Value);
	case EPropertyKind::Int64: return Read<int64>(Value);
	case EPropertyKind::UInt64: return static_cast<int64>(Read<uint64>(Value));
	case EPropertyKind::Float: return static_cast<int64>(Read<float>(Value));
	case EPropertyKind::Double: return static_cast<int64>(Read<double>(Value));
	default: return 0;
	}
}

uint64 FNumericProperty::GetUnsignedIntPropertyValue(const void* Value) const
{
	// Going through the signed value keeps the bits of a UInt64 intact, but a negative number
	// wraps: an Int8 of -1 gives 18446744073709551615.
	return static_cast<uint64>(GetSignedIntPropertyValue(Value));
}

double FNumericProperty::GetFloatingPointPropertyValue(const void* Value) const
{
	switch (Kind)
	{
	case EPropertyKind::Float: return Read<float>(Value);
	case EPropertyKind::Double: return Read<double>(Value);
	// Integers beyond 2^53 may be rounded, since a double cannot hold them all: an Int64 of
	// 9007199254740993 becomes 9007199254740992.
	default: return static_cast<double>(GetSignedIntPropertyValue(Value));
	}
}

// Narrows without a range check, so 300 written to a Byte property stores 44. Callers that must
// not lose data ask CanHoldValue first. Kinds not listed leave the memory untouched.
void FNumericProperty::SetIntPropertyValue(void* Value, int64 NewValue) const
{
	switch (Kind)
	{
	case EPropertyKind::Int8: Write<int8>(Value, static_cast<int8>(NewValue)); break;
	case EPropertyKind::Byte: Write<uint8>(Value, static_cast<uint8>(NewValue)); break;
	case EPropertyKind::Int16: Write<int16>(Value, static_cast<int16>(NewValue)); break;
	case EPropertyKind::UInt16: Write<uint16>(Value, static_cast<uint16>(NewValue)); break;
	case EPropertyKind::Int: Write<int32>(Value, static_cast<int32>(NewValue)); break;
	case EPropertyKind::UInt32: Write<uint32>(Value, static_cast<uint32>(NewValue)); break;
	case EPropertyKind::Int64: Write<int64>(Value, NewValue); break;
	case EPropertyKind::UInt64: Write<uint64>(Value, static_cast<uint64>(NewValue)); break;
	// A float holds integers exactly only up to 2^24, so 16777217 is stored as 16777216.
	case EPropertyKind::Float: Write<float>(Value, static_cast<float>(NewValue)); break;
	case EPropertyKind::Double: Write<double>(Value, static_cast<double>(NewValue)); break;
	default: break;
	}
}

void FNumericProperty::SetFloatingPointPropertyValue(void* Value, double NewValue) const
{
	switch (Kind)
	{
	case EPropertyKind::Float: Write<float>(Value, static_cast<float>(NewValue)); break;
	case EPropertyKind::Double: Write<double>(Value, NewValue); break;
	// Integer kinds drop the fraction toward zero before narrowing: 3.9 stores 3 and -3.9 stores
	// -3.
	default: SetIntPropertyValue(Value, static_cast<int64>(NewValue)); break;
	}
}

// Tells whether SetIntPropertyValue would keep V within the kind's range. For a Byte property 255
// passes, while 256 and -1 do not.
bool FNumericProperty::CanHoldValue(int64 V) const
{
	switch (Kind)
	{
	case EPropertyKind::Int8: return V >= std::numeric_limits<int8>::min() && V <= std::numeric_limits<int8>::max();
	case EPropertyKind::Byte: return V >= 0 && V <= std::numeric_limits<uint8>::max();
	case EPropertyKind::Int16: return V >= std::numeric_limits<int16>::min() && V <= std::numeric_limits<int16>::max();
	case EPropertyKind::UInt16: return V >= 0 && V <= std::numeric_limits<uint16>::max();
	case EPropertyKind::Int: return V >= std::numeric_limits<int32>::min() && V <= std::numeric_limits<int32>::max();
	case EPropertyKind::UInt32: return V >= 0 && V <= static_cast<int64>(std::numeric_limits<uint32>::max());
	// V is signed, so its largest value is already below the UInt64 limit and only the sign needs
	// a test.
	case EPropertyKind::UInt64: return V >= 0;
	// Int64 holds any V. Float and Double are accepted too, although a large value may be rounded
	// when stored.
	default: return true;
	}
}

FString FNumericProperty::GetCPPType() const
{
	// The name alone decides this, so the type text is right even before Link has found the
	// enumeration.
	if (EnumCppName)
	{
		return FString("TEnumAsByte<") + EnumCppName + ">";
	}
	return CppType;
}

void FNumericProperty::Link()
{
	// Plain numbers have no enumeration name and need no linking. An enumeration that is already
	// resolved is not looked up again.
	if (EnumCppName && !Enum)
	{
		Enum = FTypeRegistry::Get().FindEnumByCppName(EnumCppName);
		checkf(Enum, "property %s uses the unregistered enumeration %s", *GetName(), EnumCppName);
	}
}

FEnumProperty::FEnumProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InEnumCppName)
	: FProperty(InName, EPropertyKind::Enum, InOffset, InFlags, InOps, InTypeId)
	, EnumCppName(InEnumCppName)
{
}

int64 FEnumProperty::GetValue(const void* Value) const
{
	// Enumeration values are stored in one unsigned byte, so the result lies between 0 and 255.
	return Read<uint8>(Value);
}

void FEnumProperty::SetValue(void* Value, int64 NewValue) const
{
	// Only the low byte is kept: 256 stores 0 and -1 stores 255.
	Write<uint8>(Value, static_cast<uint8>(NewValue));
}

void FEnumProperty::Link()
{
	if (!Enum)
	{
		Enum = FTypeRegistry::Get().FindEnumByCppName(EnumCppName);
		checkf(Enum, "property %s uses the unregistered enumeration %s", *GetName(), EnumCppName);
	}
}

FStructProperty::FStructProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InStructCppName)
	: FProperty(InName, EPropertyKind::Struct, InOffset, InFlags, InOps, InTypeId)
	, StructCppName(InStructCppName)
{
}

void FStructProperty::Link()
{
	if (!Struct)
	{
		Struct = FTypeRegistry::Get().FindStructByCppName(StructCppName);
		checkf(Struct, "property %s uses the unregistered structure %s", *GetName(), StructCppName);
	}
	// The structure is linked on every call, even when it was resolved earlier, so its own Link
	// has to cope with repeated calls.
	Struct->Link();
}

FObjectPropertyBase::FObjectPropertyBase(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InClassCppName)
	: FProperty(InName, InKind, InOffset, InFlags, InOps, InTypeId)
	, ClassCppName(InClassCppName)
{
}

void FObjectPropertyBase::Link()
{
	if (!PropertyClass)
	{
		PropertyClass = FTypeRegistry::Get().FindClassByCppName(ClassCppName);
		checkf(PropertyClass, "property %s refers to the unregistered class %s", *GetName(), ClassCppName);
	}
}

void FObjectProperty::Link()
{
	// The base call comes first because it sets PropertyClass, which the flag test below reads.
	FObjectPropertyBase::Link();
	// References to classes that default to instanced (components) are instanced references, as the engine marks them.
	if (PropertyClass->HasAnyClassFlags(CLASS_DefaultToInstanced))
	{
		// The flags are only added, so linking again changes nothing.
		PropertyFlags |= CPF_InstancedReference | CPF_ExportObject;
	}
}

FString FObjectProperty::GetCPPType() const
{
	return FString(ClassCppName) + "*";
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* Value) const
{
	// The memory holds an FWeakObjectPtr and not a plain object pointer, so reads and writes must
	// go through that type.
	return static_cast<const FWeakObjectPtr*>(Value)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValue(void* Value, UObject* NewValue) const
{
	*static_cast<FWeakObjectPtr*>(Value) = NewValue;
}

FString FWeakObjectProperty::GetCPPType() const
{
	return FString("TWeakObjectPtr<") + ClassCppName + ">";
}

// Two classes are involved: the base receives "UClass", the class of the stored object itself,
// while the meta class names the class that the property is declared with.
FClassProperty::FClassProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InMetaClassCppName, bool bInSubclassOf)
	: FObjectPropertyBase(InName, EPropertyKind::Class, InOffset, InFlags, InOps, InTypeId, "UClass")
	, MetaClassCppName(InMetaClassCppName)
	, bSubclassOf(bInSubclassOf)
{
}

void FClassProperty::Link()
{
	FObjectPropertyBase::Link();
	if (!MetaClass)
	{
		MetaClass = FTypeRegistry::Get().FindClassByCppName(MetaClassCppName);
		checkf(MetaClass, "property %s refers to the unregistered class %s", *GetName(), MetaClassCppName);
	}
}

FString FClassProperty::GetCPPType() const
{
	// The plain form is always "UClass*", so the meta class does not show in the type text.
	return bSubclassOf ? FString("TSubclassOf<") + MetaClassCppName + ">" : FString("UClass*");
}

FArrayProperty::FArrayProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, FProperty* InInner, const FScriptArrayOps* InArrayOps)
	: FProperty(InName, EPropertyKind::Array, InOffset, InFlags, InOps, InTypeId)
	, Inner(InInner)
	, ArrayOps(InArrayOps)
{
}

FArrayProperty::~FArrayProperty()
{
	// The array property owns the descriptor of its elements. A descriptor handed to the
	// constructor must not be shared with another container or deleted elsewhere, or it would be
	// freed twice.
	delete Inner;
}

FMapProperty::FMapProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, FProperty* InKey, FProperty* InValue, const FScriptMapOps* InMapOps)
	: FProperty(InName, EPropertyKind::Map, InOffset, InFlags, InOps, InTypeId)
	, KeyProp(InKey)
	, ValueProp(InValue)
	, MapOps(InMapOps)
{
}

FMapProperty::~FMapProperty()
{
	// Key and value descriptors are both owned here, so they must be two separate objects even
	// when the types are equal.
	delete KeyProp;
	delete ValueProp;
}

FSetProperty::FSetProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, FProperty* InElement, const FScriptSetOps* InSetOps)
	: FProperty(InName, EPropertyKind::Set, InOffset, InFlags, InOps, InTypeId)
	, ElementProp(InElement)
	, SetOps(InSetOps)
{
}

FSetProperty::~FSetProperty()
{
	// The element descriptor is owned in the same way as an array's.
	delete ElementProp;
}

// The kind is passed in rather than fixed, so one class can describe more than one kind of
// delegate property.
FDelegateProperty::FDelegateProperty(FName InName, EPropertyKind InKind, int32 InOffset, EPropertyFlags InFlags, const FTypeOps* InOps, const void* InTypeId, const char* InDelegateCppName)
	: FProperty(InName, InKind, InOffset, InFlags, InOps, InTypeId)
	, DelegateCppName(InDelegateCppName)
{
}

void FDelegateProperty::Link()
{
	if (!SignatureFunction)
	{
		// A delegate's name resolves to a signature function instead of a class or structure.
		SignatureFunction = FTypeRegistry::Get().FindDelegateSignatureByCppName(DelegateCppName);
		checkf(SignatureFunction, "property %s uses the unregistered delegate %s", *GetName(), DelegateCppName);
	}
}
