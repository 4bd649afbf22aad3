/*
 * Parses short JSON texts and checks what the resulting values report: number reads, kinds, key
 * lookup, and equality with trees built by hand. Parsing goes through ReadOrFail, which turns a
 * parse error into a test failure plus a null value. The number tests rely on a value keeping its
 * source text, so one literal can be asked for several types and each read settles on its own
 * whether the literal fits. The last test builds a tree with Set and Add and compares it with a
 * parsed one.
 */
#include "Json/JsonReader.h"
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <iterator>
#include <optional>
#include <string>

namespace
{
	FJsonValue ReadOrFail(const std::string& Text)
	{
		TJsonResult<FJsonValue> Result = FJsonReader::Read(Text, "T.json");
		// EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
		// would not compile in a function that returns one.
		EXPECT_TRUE(Result.IsOk()) << Result.GetError();
		return Result.IsOk() ? std::move(Result).GetValue() : FJsonValue();
	}
}

TEST(JsonValue, IntegerReadsAreCheckedForFormAndRange)
{
	struct FCase
	{
		const char* Text;
		// True when the literal has neither fraction nor exponent, so "3.0" and "3e0" are false
		// although their value is whole. Size does not matter: a 30-digit literal is still an
		// integer.
		bool bInteger;
		std::optional<int64> Int64;
		std::optional<int32> Int32;
		double Double;
	};
	// The rows sit on the range edges. 2147483648 is one above the int32 maximum, so the int32
	// read is empty while int64 holds it; 9223372036854775808 is one above the int64 maximum, so
	// both are empty and only the double read gives a value.
	const FCase Cases[] = {
		{ "3", true, 3, 3, 3.0 },
		{ "3.0", false, std::nullopt, std::nullopt, 3.0 },
		{ "3e0", false, std::nullopt, std::nullopt, 3.0 },
		{ "-0", true, 0, 0, -0.0 },
		{ "-17", true, -17, -17, -17.0 },
		{ "2147483647", true, 2147483647, 2147483647, 2147483647.0 },
		{ "2147483648", true, 2147483648, std::nullopt, 2147483648.0 },
		{ "-2147483648", true, -2147483648LL, std::numeric_limits<int32>::min(), -2147483648.0 },
		{ "9223372036854775807", true, std::numeric_limits<int64>::max(), std::nullopt, 9223372036854775807.0 },
		{ "-9223372036854775808", true, std::numeric_limits<int64>::min(), std::nullopt, -9223372036854775808.0 },
		{ "9223372036854775808", true, std::nullopt, std::nullopt, 9223372036854775808.0 },
		{ "123456789012345678901234567890", true, std::nullopt, std::nullopt, 1.2345678901234568e29 },
		{ "1e-400", false, std::nullopt, std::nullopt, 0.0 },
		{ "-2.5E+3", false, std::nullopt, std::nullopt, -2500.0 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FJsonValue Value = ReadOrFail(Case.Text);
		ASSERT_TRUE(Value.IsNumber());
		EXPECT_EQ(Value.GetNumberText(), Case.Text);
		EXPECT_EQ(Value.IsInteger(), Case.bInteger);
		EXPECT_EQ(Value.AsInt64(), Case.Int64);
		EXPECT_EQ(Value.AsInteger<int32>(), Case.Int32);
		EXPECT_EQ(Value.AsDouble(), Case.Double);
	}

	// 18446744073709551615 is 2^64 - 1, the last value uint64 holds. A negative literal is refused
	// for unsigned types instead of wrapping, except "-0", whose value is zero.
	EXPECT_EQ(ReadOrFail("18446744073709551615").AsInteger<uint64>(), std::numeric_limits<uint64>::max());
	EXPECT_EQ(ReadOrFail("18446744073709551616").AsInteger<uint64>(), std::nullopt);
	EXPECT_EQ(ReadOrFail("-1").AsInteger<uint64>(), std::nullopt);
	EXPECT_EQ(ReadOrFail("-0").AsInteger<uint32>(), 0u);
	EXPECT_EQ(ReadOrFail("255").AsInteger<uint8>(), uint8(255));
	EXPECT_EQ(ReadOrFail("256").AsInteger<uint8>(), std::nullopt);
}

TEST(JsonValue, FloatReadsRoundOnceAndReportTheFloatRange)
{
	// Just below the midpoint of two floats: rounding through double lands on the midpoint and then on the wrong float.
	const FJsonValue NearMidpoint = ReadOrFail("1.0000001788139343261718749");
	EXPECT_EQ(NearMidpoint.AsFloat(), 1.00000011920928955078125f);
	// The neighbouring floats are 1 + 2^-23 and 1 + 2^-22. As a double the text becomes their
	// exact midpoint, and the tie goes to the even mantissa, 1 + 2^-22.
	EXPECT_NE(static_cast<float>(NearMidpoint.AsDouble()), NearMidpoint.AsFloat());

	struct FCase
	{
		const char* Text;
		// False only on overflow: 3.5e38 becomes infinity, while 1e-50 shrinks to zero and still
		// counts as fitting.
		bool bFitsFloat;
		float Float;
	};
	const FCase Cases[] = {
		{ "0.1", true, 0.1f },
		{ "3.4028234e38", true, std::numeric_limits<float>::max() },
		{ "3.5e38", false, std::numeric_limits<float>::infinity() },
		{ "-1e39", false, -std::numeric_limits<float>::infinity() },
		{ "1e-50", true, 0.0f },
		{ "-1e-50", true, -0.0f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FJsonValue Value = ReadOrFail(Case.Text);
		EXPECT_EQ(Value.FitsFloat(), Case.bFitsFloat);
		EXPECT_EQ(Value.AsFloat(), Case.Float);
		// 0.0f == -0.0f holds, so the sign needs its own check to tell -1e-50 from 1e-50.
		EXPECT_EQ(std::signbit(Value.AsFloat()), std::signbit(Case.Float));
	}
}

TEST(JsonValue, KindsAreNamedForMessagesAndWrongKindReadsAreEmpty)
{
	// One element of each kind, in the order of Cases, since the loop pairs them by index. No
	// element is false, zero or empty, so such a result below can only come from a wrong-kind
	// read.
	const FJsonValue Document = ReadOrFail("[null, true, 7, \"seven\", [7], {\"Seven\": 7}]");
	struct FCase
	{
		EJsonKind Kind;
		const char* Name;
	};
	const FCase Cases[] = {
		{ EJsonKind::Null, "null" },
		{ EJsonKind::Bool, "a boolean" },
		{ EJsonKind::Number, "a number" },
		{ EJsonKind::String, "a string" },
		{ EJsonKind::Array, "an array" },
		{ EJsonKind::Object, "an object" },
	};
	ASSERT_EQ(Document.Num(), 6);
	for (size_t Index = 0; Index < std::size(Cases); ++Index)
	{
		const FJsonValue& Value = Document.GetElements()[Index];
		SCOPED_TRACE(Cases[Index].Name);
		EXPECT_EQ(Value.GetKind(), Cases[Index].Kind);
		EXPECT_EQ(Value.GetKindName(), Cases[Index].Name);
		// Wrong-kind reads give a neutral result instead of failing: for "seven", AsBool is false,
		// AsDouble is 0.0 and AsInt64 is empty.
		EXPECT_EQ(Value.AsBool(), Value.IsBool());
		EXPECT_EQ(Value.AsString().empty(), !Value.IsString());
		EXPECT_EQ(Value.GetNumberText().empty(), !Value.IsNumber());
		EXPECT_EQ(Value.AsDouble(), Value.IsNumber() ? 7.0 : 0.0);
		EXPECT_EQ(Value.AsInt64().has_value(), Value.IsNumber());
		EXPECT_EQ(Value.GetElements().empty(), !Value.IsArray());
		EXPECT_EQ(Value.GetMembers().empty(), !Value.IsObject());
		EXPECT_EQ(Value.Find("Seven") != nullptr, Value.IsObject());
	}
}

TEST(JsonValue, MembersAreFoundByExactKeyInAuthoredOrder)
{
	// The values count up in authored order, which lets the loop expect Index + 1 for each key.
	// The empty string is a valid key.
	const FJsonValue Object = ReadOrFail("{\"Zeta\": 1, \"Alpha\": 2, \"alpha\": 3, \"\": 4}");
	ASSERT_EQ(Object.Num(), 4);
	const char* const Order[] = { "Zeta", "Alpha", "alpha", "" };
	for (size_t Index = 0; Index < std::size(Order); ++Index)
	{
		EXPECT_EQ(Object.GetMembers()[Index].Key, Order[Index]);
		ASSERT_NE(Object.Find(Order[Index]), nullptr);
		EXPECT_EQ(Object.Find(Order[Index])->AsInt64(), static_cast<int64>(Index + 1));
	}
	EXPECT_EQ(Object.Find("ALPHA"), nullptr);
	EXPECT_EQ(Object.Find("Alpha "), nullptr);
	// Columns count from 1 and point at the key's opening quote, here the 25th character.
	EXPECT_EQ(Object.FindMember("alpha")->KeyLocation.Column, 25);
}

TEST(JsonValue, BuildingKeepsOrderAndOverwritesInPlace)
{
	FJsonValue Root;
	Root.Set("B", FJsonValue::MakeInteger(1));
	// The new member starts as null and becomes an array with the first Add, just as Root became
	// an object with the first Set.
	FJsonValue& Actors = Root.Set("A", FJsonValue());
	Actors.Add(FJsonValue::MakeString("first")).SetLocation(FJsonLocation{ nullptr, 3, 4 });
	Actors.Add(FJsonValue::MakeArray({ FJsonValue::MakeFloat(1.5f), FJsonValue::MakeBool(true) }));
	// B keeps its place at index 0 and only its value changes, so Root ends with three members,
	// not four.
	Root.Set("B", FJsonValue::MakeString("replaced"));
	Root.Set("C", FJsonValue::MakeObject());

	ASSERT_TRUE(Root.IsObject());
	ASSERT_EQ(Root.Num(), 3);
	EXPECT_EQ(Root.GetMembers()[0].Key, "B");
	EXPECT_EQ(Root.GetMembers()[0].Value.AsString(), "replaced");
	EXPECT_EQ(Root.GetMembers()[1].Key, "A");
	EXPECT_EQ(Root.GetMembers()[2].Key, "C");
	ASSERT_TRUE(Root.Find("A")->IsArray());
	EXPECT_EQ(Root.Find("A")->GetElements()[0].GetLocation().Line, 3);

	// Equality ignores where values came from but not how numbers are written.
	FJsonValue Same = ReadOrFail("{\"B\": \"replaced\", \"A\": [\"first\", [1.5, true]], \"C\": {}}");
	EXPECT_EQ(Root, Same);
	Same.Find("A")->GetElements()[1].GetElements()[0] = FJsonValue::MakeDouble(1.50);
	EXPECT_EQ(Root, Same);
	// Numbers compare by their text, so 1 and 1.0 differ. The next line shows that member order
	// counts too.
	EXPECT_NE(FJsonValue::MakeInteger(1), ReadOrFail("1.0"));
	EXPECT_NE(ReadOrFail("{\"a\": 1, \"b\": 2}"), ReadOrFail("{\"b\": 2, \"a\": 1}"));
}
