#pragma once

// Content values into reflected properties. Each form (FPropertyForm) has one written form: numbers, booleans,
// strings (names, text), enumerator names, the math types as FContentValue reads them, other structures as objects of
// their fields, arrays and sets as arrays, maps as arrays of [key, value] pairs in authored order, and object or class
// references as paths, bare names or null. Anything else is an error "file:line:col: Owner.Property: message". On
// failure the value may be partly written: the loader stops at the first error.

#include "CoreMinimal.h"

class FContentObject;
class FContentValue;
class FJsonValue;
class FProperty;
class FObjectPropertyBase;
class FClassProperty;
class UObject;
class UStruct;

class FPropertyValueReader
{
public:
	/**
	 * Resolves a reference written as a bare name rather than a path: a placed actor of the map, or a subobject of
	 * the same object. Returns null and says why in OutError when nothing has that name.
	 */
	using FObjectNameResolver = TFunction<UObject*(const FString& Name, FString& OutError)>;

	/** A reader that accepts only paths and null for object references. */
	FPropertyValueReader() = default;
	/** A reader that also resolves bare names through Resolver. */
	explicit FPropertyValueReader(FObjectNameResolver InResolver) : Resolver(MoveTemp(InResolver)) {}

	/** Applies {"Name": value, ...} to Object's properties in authored order; messages name Object's class. */
	bool ReadProperties(UObject* Object, const FJsonValue& Properties, FString& OutError) const;
	/** As above for any reflected type laid out at Container; the field of Properties starts every message ("BP_Bandit_C.Mesh"). */
	bool ReadProperties(const UStruct* Type, void* Container, const FContentValue& Properties) const;
	/** Writes Value into the value at ValuePtr (not its container). */
	bool ReadValue(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const;
	/**
	 * Applies {"Component": {"Property": value}} to Owner's named default subobjects; values are named
	 * "Label.Component.Property", and an unknown component "of <Described>components: ...)" ("A (BP_Prop_C; ").
	 */
	bool ReadComponentValues(UObject* Owner, const FContentObject& Components, const FString& Label, const FString& Described) const;

	/** The names of Object's default subobjects for messages, "Root, Sphere", or "none". */
	static FString ListSubobjects(const UObject* Object);

private:
	bool ReadNumber(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const;
	bool ReadArray(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const;
	bool ReadSet(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const;
	bool ReadMap(const FProperty* Property, void* ValuePtr, const FContentValue& Value) const;
	bool ReadObject(const FObjectPropertyBase* Property, void* ValuePtr, const FContentValue& Value) const;
	bool ReadClass(const FClassProperty* Property, void* ValuePtr, const FContentValue& Value) const;

	FObjectNameResolver Resolver;
};
