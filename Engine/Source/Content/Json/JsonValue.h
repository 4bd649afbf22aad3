#pragma once

// The JSON document model: a tree of values that remember where they were read, with objects in authored order.

#include "HAL/Platform.h"
#include "Json/JsonLocation.h"

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

enum class EJsonKind : uint8
{
	Null,
	Bool,
	Number,
	String,
	Array,
	Object,
};

struct FJsonMember;

class FJsonValue
{
public:
	// Building. Numbers keep text: built ones hold the shortest text that reads back to the same value.

	/** A null value. */
	FJsonValue() = default;
	/** A null value. */
	static FJsonValue MakeNull();
	/** A boolean. */
	static FJsonValue MakeBool(bool bValue);
	/** An integer, written without a fraction. */
	static FJsonValue MakeInteger(int64 Value);
	/** An unsigned integer, for values past the int64 range. */
	static FJsonValue MakeUnsigned(uint64 Value);
	/** A double in shortest round-trip form, always with a fraction or exponent ("5.0"). NaN and infinity cannot be written. */
	static FJsonValue MakeDouble(double Value);
	/** A float in the shortest form that reads back to the same float ("0.1", not "0.10000000149"). */
	static FJsonValue MakeFloat(float Value);
	/** A string; it must be UTF-8 to be written. */
	static FJsonValue MakeString(std::string Value);
	/** An array of the given elements. */
	static FJsonValue MakeArray(std::initializer_list<FJsonValue> Elements = {});
	/** An empty object. */
	static FJsonValue MakeObject();

	/** Appends to an array (a null value becomes an empty array first); returns the stored element. */
	FJsonValue& Add(FJsonValue Element);
	/** Sets Key of an object (a null value becomes an empty object first); a new key goes last, an existing one keeps its place. */
	FJsonValue& Set(std::string_view Key, FJsonValue Value);

	// Kind

	/** Which of the six JSON kinds this is. */
	EJsonKind GetKind() const { return Kind; }
	/** True for null. */
	bool IsNull() const { return Kind == EJsonKind::Null; }
	/** True for true and false. */
	bool IsBool() const { return Kind == EJsonKind::Bool; }
	/** True for any number, integer or not. */
	bool IsNumber() const { return Kind == EJsonKind::Number; }
	/** True for a string. */
	bool IsString() const { return Kind == EJsonKind::String; }
	/** True for an array. */
	bool IsArray() const { return Kind == EJsonKind::Array; }
	/** True for an object. */
	bool IsObject() const { return Kind == EJsonKind::Object; }
	/** The kind as messages name it: "null", "a boolean", "a number", "a string", "an array", "an object". */
	static std::string_view GetKindName(EJsonKind Kind);
	/** This value's kind as messages name it. */
	std::string_view GetKindName() const { return GetKindName(Kind); }

	// Scalars. Reading the wrong kind gives false, 0 or empty: check the kind first.

	/** The boolean. */
	bool AsBool() const { return Kind == EJsonKind::Bool && bBool; }
	/** The decoded UTF-8 string. */
	const std::string& AsString() const;
	/** A number's text exactly as read or built, e.g. "-1.50e3". */
	std::string_view GetNumberText() const;
	/** The number as the nearest double. */
	double AsDouble() const;
	/** The number rounded once to the nearest float; infinite when beyond the float range (see FitsFloat). */
	float AsFloat() const;
	/** True when the number is within the float range. */
	bool FitsFloat() const;
	/** True when the number is written as an integer: "3" is one, "3.0" and "3e0" are not. */
	bool IsInteger() const;
	/** The integer, or nothing when the number is no integer or outside int64. */
	std::optional<int64> AsInt64() const { return AsInteger<int64>(); }
	/** The integer in IntType's range (e.g. AsInteger<int32>()), or nothing when it is no integer or does not fit. */
	template <typename IntType>
		requires (std::integral<IntType> && !std::same_as<IntType, bool>)
	std::optional<IntType> AsInteger() const;

	// Arrays and objects

	/** Number of array elements or object members; 0 for scalars. */
	int32 Num() const;
	/** The array's elements in order; empty for other kinds. */
	const std::vector<FJsonValue>& GetElements() const;
	/** The array's elements, for editing a built tree. */
	std::vector<FJsonValue>& GetElements();
	/** The object's members in authored order; empty for other kinds. */
	const std::vector<FJsonMember>& GetMembers() const;
	/** The member with exactly this key (case-sensitive), or null. */
	const FJsonMember* FindMember(std::string_view Key) const;
	/** The value of the member with exactly this key (case-sensitive), or null. */
	const FJsonValue* Find(std::string_view Key) const;
	/** The value of the member with exactly this key, for editing a built tree. */
	FJsonValue* Find(std::string_view Key);

	// Source

	/** Where the value starts in its file: the first character of the literal or the opening bracket. */
	const FJsonLocation& GetLocation() const { return Location; }
	/** Gives a built value a position, e.g. one made from a command-line override. */
	void SetLocation(FJsonLocation InLocation) { Location = std::move(InLocation); }

	/** Same kind and content; locations are ignored, numbers compare by text, objects by members in order. */
	friend bool operator==(const FJsonValue& A, const FJsonValue& B);

private:
	friend class FJsonReader;

	static FJsonValue MakeNumberText(std::string Text);

	EJsonKind Kind = EJsonKind::Null;
	bool bBool = false;
	/** String content or number text. */
	std::string Text;
	std::vector<FJsonValue> Elements;
	std::vector<FJsonMember> Members;
	FJsonLocation Location;
};

/** One member of an object: its key, where the key was written, and its value. */
struct FJsonMember
{
	/** The decoded key. */
	std::string Key;
	/** Position of the key's opening quote. */
	FJsonLocation KeyLocation;
	/** The member's value. */
	FJsonValue Value;

	/** Same key and value; locations are ignored. */
	friend bool operator==(const FJsonMember& A, const FJsonMember& B);
};

template <typename IntType>
	requires (std::integral<IntType> && !std::same_as<IntType, bool>)
std::optional<IntType> FJsonValue::AsInteger() const
{
	if (!IsInteger())
	{
		return std::nullopt;
	}
	std::string_view Digits = Text;
	if constexpr (std::is_unsigned_v<IntType>)
	{
		// "-0" is zero; any other negative integer is out of an unsigned range.
		if (Digits.front() == '-')
		{
			if (Digits == "-0")
			{
				return IntType(0);
			}
			return std::nullopt;
		}
	}
	IntType Value = 0;
	const std::from_chars_result Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
	if (Result.ec != std::errc() || Result.ptr != Digits.data() + Digits.size())
	{
		return std::nullopt;
	}
	return Value;
}
