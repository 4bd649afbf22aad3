#pragma once

// Content values into reflected properties. Each kind has one written form: numbers, booleans, strings (names,
// text), enumerator names, [x, y, z] vectors, [x, y] 2D vectors, [r, g, b, a] colours, {"Pitch", "Yaw", "Roll"}
// rotators, {"Location", "Rotation", "Scale"} transforms, other structures as objects of their fields, arrays and sets
// as arrays, maps as arrays of [key, value] pairs in authored order, and object or class references as paths, bare
// names or null. Anything else is an error "file:line:col: Owner.Property: message". On failure the value may be
// partly written: the loader stops at the first error.

#include "CoreMinimal.h"
#include "Json/JsonValue.h"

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
	/** As above for any reflected type laid out at Container; OwnerLabel starts every message ("BP_Bandit_C.Mesh"). */
	bool ReadProperties(const UStruct* Type, void* Container, const FJsonValue& Properties, const FString& OwnerLabel, FString& OutError) const;
	/** Writes Value into the value at ValuePtr (not its container); Label names it in messages. */
	bool ReadValue(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;

	/** The property of Type named by Member's key, or null with the message at the key; What names the type. */
	static const FProperty* FindProperty(const UStruct* Type, const FJsonMember& Member, const FString& What, FString& OutError);

	// The written forms of the math types, shared with the map's transforms
	/** Reads [x, y, z]. */
	static bool ReadVector(const FJsonValue& Value, const FString& Label, FVector& OutVector, FString& OutError);
	/** Reads {"Pitch", "Yaw", "Roll"} in degrees; keys left out keep their values. */
	static bool ReadRotator(const FJsonValue& Value, const FString& Label, FRotator& InOutRotator, FString& OutError);
	/** Reads {"Location", "Rotation", "Scale"}; parts left out keep their values. */
	static bool ReadTransform(const FJsonValue& Value, const FString& Label, FTransform& InOutTransform, FString& OutError);

private:
	bool ReadNumber(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;
	bool ReadStruct(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;
	bool ReadArray(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;
	bool ReadSet(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;
	bool ReadMap(const FProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;
	bool ReadObject(const FObjectPropertyBase* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;
	bool ReadClass(const FClassProperty* Property, void* ValuePtr, const FJsonValue& Value, const FString& Label, FString& OutError) const;

	FObjectNameResolver Resolver;
};
