/*
 * Writes value trees to text and checks the exact bytes, the shortest number forms, the trip back
 * through the reader, and the errors for values JSON cannot express. Trees come from the Make
 * functions or from ReadOrFail, pass through WriteOrFail in pretty or compact style, and in the
 * round-trip tests are read again for comparison. Float round trips compare bit patterns, because
 * == takes -0.0 for 0.0. MakeSampleMap feeds both the layout test and one error case, so changing
 * it shifts the expected text and possibly the expected error path.
 */
#include "Json/JsonReader.h"
#include "Json/JsonWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace
{
	std::string WriteOrFail(const FJsonValue& Value, EJsonStyle Style)
	{
		const TJsonResult<std::string> Result = FJsonWriter::Write(Value, Style);
		EXPECT_TRUE(Result.IsOk()) << Result.GetError();
		// After a failed write the test goes on with an empty string, as the failure is already
		// recorded.
		return Result.IsOk() ? Result.GetValue() : std::string();
	}

	FJsonValue ReadOrFail(const std::string& Text)
	{
		TJsonResult<FJsonValue> Result = FJsonReader::Read(Text, "T.json");
		EXPECT_TRUE(Result.IsOk()) << Result.GetError();
		return Result.IsOk() ? std::move(Result).GetValue() : FJsonValue();
	}

	FJsonValue MakeSampleMap()
	{
		FJsonValue Root;
		Root.Set("Type", FJsonValue::MakeString("Map"));
		Root.Set("WorldSettings", FJsonValue()).Set("KillZ", FJsonValue::MakeInteger(-100000));
		// Add returns the element stored inside Root, so the Set calls below fill the actor in
		// place. They all come before Root gains its next member.
		FJsonValue& Actor = Root.Set("Actors", FJsonValue::MakeArray()).Add(FJsonValue::MakeObject());
		Actor.Set("Name", FJsonValue::MakeString("Start_Graveyard"));
		Actor.Set("Location", FJsonValue::MakeArray({ FJsonValue::MakeFloat(0.0f), FJsonValue::MakeFloat(-0.5f), FJsonValue::MakeFloat(100.0f) }));
		Actor.Set("Tags", FJsonValue::MakeArray());
		Actor.Set("Properties", FJsonValue::MakeObject());
		// The literal is split after \x7F because a hex escape swallows every hex digit that
		// follows, and the c, a and f of the next part would join it.
		Actor.Set("Text", FJsonValue::MakeString("a\"b\\c/\n\x01\x7F" "caf\xC3\xA9"));
		Root.Set("Nested", FJsonValue::MakeArray({ FJsonValue::MakeArray({ FJsonValue::MakeInteger(1), FJsonValue::MakeNull() }), FJsonValue::MakeArray() }));
		Root.Set("Flags", FJsonValue::MakeArray({ FJsonValue::MakeBool(true), FJsonValue::MakeBool(false) }));
		return Root;
	}
}

TEST(JsonWriter, WritesPrettyAndCompactTextExactly)
{
	const FJsonValue Root = MakeSampleMap();
	// An array of plain values stays on one line, while an array holding a container puts each
	// element on its own line, so Nested breaks but its [1, null] does not. In Text the quote,
	// backslash and control characters below 0x20 are escaped; the slash, 0x7F and UTF-8 bytes
	// pass through unchanged.
	const std::string Pretty =
		"{\n"
		"  \"Type\": \"Map\",\n"
		"  \"WorldSettings\": {\n"
		"    \"KillZ\": -100000\n"
		"  },\n"
		"  \"Actors\": [\n"
		"    {\n"
		"      \"Name\": \"Start_Graveyard\",\n"
		"      \"Location\": [0.0, -0.5, 100.0],\n"
		"      \"Tags\": [],\n"
		"      \"Properties\": {},\n"
		"      \"Text\": \"a\\\"b\\\\c/\\n\\u0001\x7F" "caf\xC3\xA9\"\n"
		"    }\n"
		"  ],\n"
		"  \"Nested\": [\n"
		"    [1, null],\n"
		"    []\n"
		"  ],\n"
		"  \"Flags\": [true, false]\n"
		"}\n";
	EXPECT_EQ(WriteOrFail(Root, EJsonStyle::Pretty), Pretty);

	const std::string Compact =
		"{\"Type\":\"Map\",\"WorldSettings\":{\"KillZ\":-100000},\"Actors\":[{\"Name\":\"Start_Graveyard\","
		"\"Location\":[0.0,-0.5,100.0],\"Tags\":[],\"Properties\":{},\"Text\":\"a\\\"b\\\\c/\\n\\u0001\x7F" "caf\xC3\xA9\"}],"
		"\"Nested\":[[1,null],[]],\"Flags\":[true,false]}";
	EXPECT_EQ(WriteOrFail(Root, EJsonStyle::Compact), Compact);

	// Pretty text ends with a newline even for a bare value; compact text has none.
	EXPECT_EQ(WriteOrFail(FJsonValue::MakeString("x"), EJsonStyle::Pretty), "\"x\"\n");
	EXPECT_EQ(WriteOrFail(FJsonValue(), EJsonStyle::Compact), "null");
}

TEST(JsonWriter, FloatsAreWrittenInTheShortestFormThatReadsBack)
{
	struct FCase
	{
		float Value;
		const char* Text;
	};
	// Whole values get ".0" so that they read back as non-integers: 100.0f gives "100.0", not
	// "100". 1.4e-45f is the smallest positive float, and one digit is enough to find it again,
	// hence "1e-45".
	const FCase Cases[] = {
		{ 0.1f, "0.1" },
		{ 0.3f, "0.3" },
		{ 1.0f, "1.0" },
		{ 100.0f, "100.0" },
		{ -0.0f, "-0.0" },
		{ 16777216.0f, "16777216.0" },
		{ 1e-7f, "1e-07" },
		{ 1.17549435e-38f, "1.1754944e-38" },
		{ 1.4e-45f, "1e-45" },
		{ std::numeric_limits<float>::max(), "3.4028235e+38" },
		{ 90.00001f, "90.00001" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		const FJsonValue Written = FJsonValue::MakeFloat(Case.Value);
		EXPECT_EQ(WriteOrFail(Written, EJsonStyle::Compact), Case.Text);
		const FJsonValue ReadBack = ReadOrFail(Case.Text);
		EXPECT_FALSE(ReadBack.IsInteger());
		EXPECT_EQ(std::bit_cast<uint32>(ReadBack.AsFloat()), std::bit_cast<uint32>(Case.Value));
	}

	EXPECT_EQ(WriteOrFail(FJsonValue::MakeDouble(0.1), EJsonStyle::Compact), "0.1");
	EXPECT_EQ(WriteOrFail(FJsonValue::MakeDouble(1e20), EJsonStyle::Compact), "1e+20");
	// Widening 0.1f gives a different double from 0.1, and it takes 17 digits to pin that one
	// down. A float has to go through MakeFloat to be written as 0.1.
	EXPECT_EQ(WriteOrFail(FJsonValue::MakeDouble(static_cast<double>(0.1f)), EJsonStyle::Compact), "0.10000000149011612");
	EXPECT_EQ(WriteOrFail(FJsonValue::MakeInteger(std::numeric_limits<int64>::min()), EJsonStyle::Compact), "-9223372036854775808");
	EXPECT_EQ(WriteOrFail(FJsonValue::MakeUnsigned(std::numeric_limits<uint64>::max()), EJsonStyle::Compact), "18446744073709551615");
}

TEST(JsonWriter, EveryFiniteFloatAndDoubleSurvivesTheTrip)
{
	// A fixed stride over all float bit patterns and a fixed generator over doubles.
	for (uint64 Bits = 0; Bits <= 0xFFFFFFFFull; Bits += 7919)
	{
		// The counter is 64 bits wide so that the loop can end: a 32-bit one would wrap before
		// exceeding 0xFFFFFFFF. The stride leaves about 542,000 patterns to try.
		const float Value = std::bit_cast<float>(static_cast<uint32>(Bits));
		// Infinities and NaNs are skipped because the writer refuses them.
		if (!std::isfinite(Value))
		{
			continue;
		}
		const FJsonValue Written = FJsonValue::MakeFloat(Value);
		const FJsonValue ReadBack = ReadOrFail(WriteOrFail(Written, EJsonStyle::Compact));
		// ASSERT ends the test at the first mismatch, so a broken conversion does not print a
		// failure for each of the many patterns.
		ASSERT_EQ(std::bit_cast<uint32>(ReadBack.AsFloat()), static_cast<uint32>(Bits)) << Written.GetNumberText();
		ASSERT_FALSE(ReadBack.IsInteger()) << Written.GetNumberText();
	}
	uint64 State = 0x9E3779B97F4A7C15ull;
	for (int32 Index = 0; Index < 200000; ++Index)
	{
		// Unsigned overflow wraps by definition, so every run and platform gets the same sequence.
		// The step comes before the finite check, so a skipped value cannot stall the loop.
		State = State * 6364136223846793005ull + 1442695040888963407ull;
		const double Value = std::bit_cast<double>(State);
		if (!std::isfinite(Value))
		{
			continue;
		}
		const FJsonValue ReadBack = ReadOrFail(WriteOrFail(FJsonValue::MakeDouble(Value), EJsonStyle::Compact));
		// State is itself the bit pattern Value was made from, so it serves as the expected
		// result.
		ASSERT_EQ(std::bit_cast<uint64>(ReadBack.AsDouble()), State);
	}
}

TEST(JsonWriter, ReadWriteReadGivesTheSameTreeAndStableBytes)
{
	// Gathers what a rewrite could lose: comments around the data, an exponent, a negative zero,
	// an integer beyond 64 bits, a surrogate pair and an escaped NUL.
	const std::string Source =
		"// Content/Blueprints/BP_Bandit.json\n"
		"{ \"Type\": \"Class\", /* parent below */ \"Parent\": \"/Script/Cindermarrow.Bandit\",\n"
		"  \"Properties\": { \"MaxHealth\": 150, \"WalkSpeed\": 3.25e2, \"Scale\": -0.0, \"Big\": 123456789012345678901234567890,\n"
		"                  \"Name\": \"B\\u00e4ndit \\ud83d\\udd25\", \"Quote\": \"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0000\",\n"
		"                  \"Drops\": [[\"/Game/Items/Coin\", 3], [\"/Game/Items/Gem\", 1]],\n"
		"                  \"Empty\": {}, \"None\": null, \"Flags\": [true, false] },\n"
		"  \"Components\": { \"Mesh\": { \"RelativeLocation\": [0, 0, -90] } } }\n";
	const FJsonValue First = ReadOrFail(Source);
	for (const EJsonStyle Style : { EJsonStyle::Pretty, EJsonStyle::Compact })
	{
		SCOPED_TRACE(Style == EJsonStyle::Pretty ? "pretty" : "compact");
		const std::string Written = WriteOrFail(First, Style);
		const FJsonValue Second = ReadOrFail(Written);
		EXPECT_EQ(Second, First);
		// Writing the re-read tree must give the same bytes, and so must writing the first tree a
		// second time.
		EXPECT_EQ(WriteOrFail(Second, Style), Written);
		EXPECT_EQ(WriteOrFail(First, Style), Written);
	}
	// The authored spelling is kept, so 3.25e2 does not turn into 325.
	EXPECT_EQ(First.Find("Properties")->Find("WalkSpeed")->GetNumberText(), "3.25e2");
}

TEST(JsonWriter, RefusesValuesWithoutJsonFormNamingThePath)
{
	struct FCase
	{
		const char* Name;
		FJsonValue Value;
		// The whole message. The path starts at $ and adds .Name for plain keys, ["..."] for keys
		// that need quoting and [n] for array elements.
		const char* Error;
	};
	FJsonValue NanInActor = MakeSampleMap();
	// The sample map already holds one actor, so this one is Actors[1] in the expected path.
	NanInActor.Find("Actors")->Add(FJsonValue()).Set("Location", FJsonValue::MakeArray({ FJsonValue::MakeDouble(std::nan("")) }));
	FJsonValue InfinityUnderOddKey;
	// Building a value from infinity or NaN succeeds; the refusal comes only from Write.
	InfinityUnderOddKey.Set("odd key", FJsonValue::MakeFloat(-std::numeric_limits<float>::infinity()));
	FJsonValue BadString;
	BadString.Set("Name", FJsonValue::MakeArray({ FJsonValue::MakeString("ok"), FJsonValue::MakeString("bad \xFF") }));
	FJsonValue BadKey;
	// The member's value is a writable null, which leaves the key as the only possible cause. Its
	// raw byte reappears in the error path.
	BadKey.Set("\xC0", FJsonValue());

	const FCase Cases[] = {
		{ "NaN in a nested array", NanInActor, "cannot write JSON at $.Actors[1].Location[0]: number nan has no JSON form" },
		{ "infinity under a key that needs quoting", InfinityUnderOddKey, "cannot write JSON at $[\"odd key\"]: number -inf has no JSON form" },
		{ "string that is not UTF-8", BadString, "cannot write JSON at $.Name[1]: string is not valid UTF-8" },
		{ "key that is not UTF-8", BadKey, "cannot write JSON at $[\"\xC0\"]: string is not valid UTF-8" },
		{ "top-level NaN", FJsonValue::MakeFloat(std::numeric_limits<float>::quiet_NaN()), "cannot write JSON at $: number nan has no JSON form" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		for (const EJsonStyle Style : { EJsonStyle::Pretty, EJsonStyle::Compact })
		{
			const TJsonResult<std::string> Result = FJsonWriter::Write(Case.Value, Style);
			ASSERT_FALSE(Result.IsOk());
			EXPECT_EQ(Result.GetError(), Case.Error);
		}
	}
}
