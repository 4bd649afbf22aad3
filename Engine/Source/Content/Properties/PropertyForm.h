#pragma once

// The forms of reflected property values: the property kinds grouped as content writes their values and the world
// dump shows them. The value reader and the dump both switch on these groups, so a kind is placed once.

#include "CoreMinimal.h"

class FProperty;
class UEnum;

enum class EPropertyForm : uint8
{
	Bool,
	/** Every integer kind but uint64, read and written through int64. */
	Integer,
	UnsignedInteger64,
	Float,
	Double,
	/** An enumeration property, or an integer property with an enumeration: written by enumerator name. */
	Enumerator,
	Name,
	String,
	Text,
	/** [x, y, z]. */
	Vector,
	/** [x, y]. */
	Vector2D,
	/** [r, g, b, a] of numbers. */
	LinearColor,
	/** [r, g, b, a] of bytes. */
	Color,
	/** {"Pitch", "Yaw", "Roll"}. */
	Rotator,
	/** {"Location", "Rotation", "Scale"}. */
	Transform,
	/** Any other structure: an object of its fields. */
	Struct,
	/** Object and weak object references: a path, a name or null. */
	ObjectReference,
	/** Class references: a class path or null. */
	ClassReference,
	Array,
	Set,
	Map,
	/** Dynamic delegates, single and multicast: never written as values. */
	Delegate,
};

class FPropertyForm
{
public:
	/** The form of Property's values. */
	static EPropertyForm Of(const FProperty* Property);
	/** The enumeration of an Enumerator-form property. */
	static const UEnum* GetEnum(const FProperty* Property);
	/** The enumerator value held at Value, for an Enumerator-form property. */
	static int64 GetEnumeratorValue(const FProperty* Property, const void* Value);
	/** Sets the enumerator value held at Value, for an Enumerator-form property. */
	static void SetEnumeratorValue(const FProperty* Property, void* Value, int64 Enumerator);
};
