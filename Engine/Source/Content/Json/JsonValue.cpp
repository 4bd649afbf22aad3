/*
 * Builds, edits, reads and compares the nodes of a JSON tree. One kind tag decides which storage
 * counts: strings and numbers share the text field, while arrays and objects own their children in
 * vectors, so copying a value copies its whole subtree. Numbers are kept as text and parsed again
 * on each numeric read. Const reads of the wrong kind fall back to zero, null or shared empty
 * objects, whereas edits of the wrong kind abort the process.
 */
#include "Json/JsonValue.h"

#include "Json/JsonGrammar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
	/** Editing a value of the wrong kind is a bug in the caller, never bad input. */
	void CheckKind(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "FJsonValue: %s\n", What);
			std::abort();
		}
	}

	// Without a precision, to_chars gives the fewest digits that read back to the same NumberType.
	// 0.1f therefore becomes "0.1"; widened to double first, it would become
	// "0.10000000149011612".
	template <typename NumberType>
	std::string ShortestText(NumberType Value)
	{
		// A double needs at most 24 characters, as in "-1.7976931348623157e+308", so the result
		// always fits.
		char Buffer[64];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
		std::string Text(Buffer, Result.ptr);
		// 5.0 comes out as "5" and becomes "5.0", while "1e+20" already has its exponent. NaN and
		// infinity keep their bare text, which has no JSON form.
		if constexpr (std::is_floating_point_v<NumberType>)
		{
			// Keep floating values distinguishable from integers when read back.
			if (std::isfinite(Value) && Text.find_first_of(".e") == std::string::npos)
			{
				Text += ".0";
			}
		}
		return Text;
	}

	// The accessors return references, so a kind mismatch needs an object that outlives the call.
	const std::string EmptyString;
	const std::vector<FJsonValue> EmptyElements;
	const std::vector<FJsonMember> EmptyMembers;
}

FJsonValue FJsonValue::MakeNull()
{
	return FJsonValue();
}

FJsonValue FJsonValue::MakeBool(bool bValue)
{
	FJsonValue Value;
	Value.Kind = EJsonKind::Bool;
	Value.bBool = bValue;
	return Value;
}

FJsonValue FJsonValue::MakeNumberText(std::string Text)
{
	FJsonValue Value;
	Value.Kind = EJsonKind::Number;
	Value.Text = std::move(Text);
	return Value;
}

FJsonValue FJsonValue::MakeInteger(int64 Value)
{
	return MakeNumberText(ShortestText(Value));
}

FJsonValue FJsonValue::MakeUnsigned(uint64 Value)
{
	return MakeNumberText(ShortestText(Value));
}

FJsonValue FJsonValue::MakeDouble(double Value)
{
	return MakeNumberText(ShortestText(Value));
}

FJsonValue FJsonValue::MakeFloat(float Value)
{
	return MakeNumberText(ShortestText(Value));
}

FJsonValue FJsonValue::MakeString(std::string InText)
{
	FJsonValue Value;
	Value.Kind = EJsonKind::String;
	Value.Text = std::move(InText);
	return Value;
}

FJsonValue FJsonValue::MakeArray(std::initializer_list<FJsonValue> InElements)
{
	FJsonValue Value;
	Value.Kind = EJsonKind::Array;
	Value.Elements.assign(InElements.begin(), InElements.end());
	return Value;
}

FJsonValue FJsonValue::MakeObject()
{
	FJsonValue Value;
	Value.Kind = EJsonKind::Object;
	return Value;
}

// Element is taken by value, so an array can be given a copy of its own element even if the vector
// reallocates. The returned reference holds only until a later Add reallocates.
FJsonValue& FJsonValue::Add(FJsonValue Element)
{
	if (Kind == EJsonKind::Null)
	{
		Kind = EJsonKind::Array;
	}
	CheckKind(Kind == EJsonKind::Array, "Add on a value that is not an array");
	Elements.push_back(std::move(Element));
	return Elements.back();
}

FJsonValue& FJsonValue::Set(std::string_view Key, FJsonValue Value)
{
	if (Kind == EJsonKind::Null)
	{
		Kind = EJsonKind::Object;
	}
	CheckKind(Kind == EJsonKind::Object, "Set on a value that is not an object");
	// Only the value is replaced, along with its location; the member keeps its position and
	// KeyLocation.
	if (FJsonValue* Existing = Find(Key))
	{
		*Existing = std::move(Value);
		return *Existing;
	}
	// Growing the vector can move the other members, so pointers from an earlier Find may dangle
	// after this.
	Members.push_back(FJsonMember{ std::string(Key), FJsonLocation(), std::move(Value) });
	return Members.back().Value;
}

std::string_view FJsonValue::GetKindName(EJsonKind InKind)
{
	switch (InKind)
	{
	case EJsonKind::Null: return "null";
	case EJsonKind::Bool: return "a boolean";
	case EJsonKind::Number: return "a number";
	case EJsonKind::String: return "a string";
	case EJsonKind::Array: return "an array";
	case EJsonKind::Object: return "an object";
	}
	return "an unknown kind";
}

const std::string& FJsonValue::AsString() const
{
	return Kind == EJsonKind::String ? Text : EmptyString;
}

std::string_view FJsonValue::GetNumberText() const
{
	return Kind == EJsonKind::Number ? std::string_view(Text) : std::string_view();
}

double FJsonValue::AsDouble() const
{
	return Kind == EJsonKind::Number ? FJsonGrammar::ParseDouble(Text) : 0.0;
}

float FJsonValue::AsFloat() const
{
	return Kind == EJsonKind::Number ? FJsonGrammar::ParseFloat(Text) : 0.0f;
}

// Text beyond the range parses to infinity: "1e39" is above the float maximum of about 3.4e38, so
// it gives false.
bool FJsonValue::FitsFloat() const
{
	return Kind == EJsonKind::Number && std::isfinite(AsFloat());
}

bool FJsonValue::IsInteger() const
{
	return Kind == EJsonKind::Number && FJsonGrammar::IsIntegerNumber(Text);
}

int32 FJsonValue::Num() const
{
	switch (Kind)
	{
	case EJsonKind::Array: return static_cast<int32>(Elements.size());
	case EJsonKind::Object: return static_cast<int32>(Members.size());
	default: return 0;
	}
}

const std::vector<FJsonValue>& FJsonValue::GetElements() const
{
	return Kind == EJsonKind::Array ? Elements : EmptyElements;
}

std::vector<FJsonValue>& FJsonValue::GetElements()
{
	CheckKind(Kind == EJsonKind::Array, "editing the elements of a value that is not an array");
	return Elements;
}

const std::vector<FJsonMember>& FJsonValue::GetMembers() const
{
	return Kind == EJsonKind::Object ? Members : EmptyMembers;
}

// Scans linearly and returns the first match. A value that is no object yields the empty list and
// so null.
const FJsonMember* FJsonValue::FindMember(std::string_view Key) const
{
	for (const FJsonMember& Member : GetMembers())
	{
		if (Member.Key == Key)
		{
			return &Member;
		}
	}
	return nullptr;
}

const FJsonValue* FJsonValue::Find(std::string_view Key) const
{
	const FJsonMember* Member = FindMember(Key);
	return Member ? &Member->Value : nullptr;
}

FJsonValue* FJsonValue::Find(std::string_view Key)
{
	// as_const selects the const overload; without it this function would call itself forever.
	return const_cast<FJsonValue*>(std::as_const(*this).Find(Key));
}

bool operator==(const FJsonValue& A, const FJsonValue& B)
{
	if (A.Kind != B.Kind)
	{
		return false;
	}
	switch (A.Kind)
	{
	case EJsonKind::Null: return true;
	case EJsonKind::Bool: return A.bBool == B.bBool;
	case EJsonKind::Number:
	// Numbers are not parsed here, so "1.0" and "1.00" are unequal.
	case EJsonKind::String: return A.Text == B.Text;
	case EJsonKind::Array: return A.Elements == B.Elements;
	case EJsonKind::Object: return A.Members == B.Members;
	}
	return false;
}

bool operator==(const FJsonMember& A, const FJsonMember& B)
{
	return A.Key == B.Key && A.Value == B.Value;
}
