/*
 * Holds an enumeration value as a single uint8 and converts implicitly to and from TEnum, so it
 * can be used where the enumeration itself is expected.
 */
#pragma once

// TEnumAsByte: an old-style enumeration stored in one byte.

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

template <typename TEnum>
class TEnumAsByte
{
public:
	using EnumType = TEnum;

	TEnumAsByte() = default;
	// The cast keeps only the low eight bits, so enumerators must lie from 0 to 255; 256 would
	// read back as 0.
	TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}

	operator TEnum() const { return static_cast<TEnum>(Value); }
	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	uint8 GetIntValue() const { return Value; }
	bool operator==(TEnum Other) const { return Value == static_cast<uint8>(Other); }
	bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }
	friend uint32 GetTypeHash(const TEnumAsByte& E) { return GetTypeHash(E.Value); }

private:
	uint8 Value = 0;
};
