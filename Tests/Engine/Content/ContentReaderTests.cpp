// The content reader on a small kind of its own, shaped like the nested kinds content holds (a session of tracks
// and keys): keys and their values, left-out and null keys, enumerators, reflected names, and every error at its
// file:line:col with the field that leads to it.

#include "Json/JsonReader.h"
#include "Reader/ContentReader.h"
#include "ReflectionTestTypes.h"
#include "UObject/Function.h"

#include <gtest/gtest.h>

namespace
{
	struct FTrackKey
	{
		float Time = 0.f;
		FVector Location = FVector::ZeroVector;
		FRotator Rotation = FRotator::ZeroRotator;
	};

	struct FSession
	{
		bool bPresent = false;
		float EyeHeight = 170.f;
		ETestMood Mood = ETestMood::Calm;
		TMap<FName, TArray<FTrackKey>> Tracks;
		// Name and pressed state of each key. Its time is read and checked but not stored.
		TArray<TPair<FName, bool>> Keys;
	};

	// Fills a local key and adds it only when its fields have been read, so a bad element adds
	// nothing to the array. The || chain stops at the first failure, which keeps the error at the
	// first bad field.
	bool ReadTrackKey(const FContentValue& Element, TArray<FTrackKey>& OutKeys)
	{
		FContentObject Entry;
		FTrackKey Key;
		// The first text completes "expected ..." when the value is no object. The second names
		// the kind when a key outside the list turns up, as in: unknown key "Presence" in a
		// headset.
		if (!Element.ReadObject(Entry, "a track key {\"Time\", ...}", "a track key", { "Time", "Location", "Rotation" }) ||
			!Entry.Required("Time").Read(Key.Time, 0.f) || !Entry.Optional("Location").Read(Key.Location) || !Entry.Optional("Rotation").Read(Key.Rotation))
		{
			return false;
		}
		OutKeys.Add(Key);
		return true;
	}

	/** The session kind: { "Headset": {...}, "Tracks": { "Head": [keys] }, "Keys": [{ "Time", "Key", "Pressed" }] }. */
	bool ReadSession(const FContentReader& Reader, const FJsonValue& Document, FSession& Out)
	{
		// Reads in a fixed order, headset, tracks, then keys, and stops at the first failure. Out
		// is filled along the way, so after a failure it may hold part of a session and should be
		// dropped.
		FContentObject Root;
		FContentObject Headset;
		FContentObject Tracks;
		if (!Reader.Read(Document).ReadObject(Root, "an object", "a session", { "Headset", "Tracks", "Keys" }) ||
			!Root.Required("Headset").ReadObject(Headset, "an object {\"Present\", ...}", "a headset", { "Present", "EyeHeight", "Mood" }) ||
			!Headset.Required("Present").Read(Out.bPresent) || !Headset.Optional("EyeHeight").Read(Out.EyeHeight, 0.f) ||
			!Headset.Optional("Mood").ReadEnum(Out.Mood) ||
			!Root.Optional("Tracks").ReadObject(Tracks, "an object of tracks"))
		{
			return false;
		}
		// Without Tracks the object is absent and the loop succeeds with nothing to do, so the
		// keys are still read.
		const bool bTracksRead = Tracks.ForEachMember([&](const FJsonMember& Member, const FContentValue& Track)
		{
			if (Member.Key != "Head" && Member.Key != "Left" && Member.Key != "Right")
			{
				// Reports at the key instead of the value: for Feet the column is 47, where its
				// quote opens.
				return Tracks.FailAtKey(Member, "unknown track " + FContentError::Quote(Member.Key) + " (tracks: Head, Left, Right)");
			}
			// The reference stays valid because no further track is added while this one's
			// elements are read. An empty array still leaves an entry for its track.
			TArray<FTrackKey>& Keys = Out.Tracks.Add(FName(FString(Member.Key)), {});
			return Track.ForEachElement("an array of track keys", [&Keys](const FContentValue& Element, int32) { return ReadTrackKey(Element, Keys); });
		});
		// The && skips the keys after a bad track, so that track's error is the one reported.
		return bTracksRead && Root.Optional("Keys").ForEachElement("an array of keys", [&Out](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			float Time = 0.f;
			FName Key;
			bool bPressed = false;
			if (!Element.ReadObject(Entry, "a key {\"Time\", \"Key\", \"Pressed\"}", "a key", { "Time", "Key", "Pressed" }) ||
				!Entry.Required("Time").Read(Time, 0.f) || !Entry.Required("Key").Read(Key) || !Entry.Required("Pressed").Read(bPressed))
			{
				return false;
			}
			Out.Keys.Add(TPair<FName, bool>(Key, bPressed));
			return true;
		});
	}

	// The name S.json given here is the one that begins the errors expected below. Bad JSON fails
	// the test through EXPECT, and a default-built value is returned so that the caller still gets
	// a result.
	FJsonValue Parse(const std::string& Text)
	{
		TJsonResult<FJsonValue> Result = FJsonReader::Read(Text, "S.json");
		EXPECT_TRUE(Result.IsOk()) << Result.GetError();
		return Result.IsOk() ? Result.GetValue() : FJsonValue();
	}
}

TEST(ContentReader, NestedKindsReadTheirKeysAndNameTheFieldOfEveryError)
{
	FString Error;
	const FContentReader Reader(Error);
	FSession Session;
	// The parsed temporary lives until the end of this full expression, which is long enough
	// because ReadSession copies what it needs into Session. The first Time is 0, the lowest value
	// that its minimum of 0 allows.
	ASSERT_TRUE(ReadSession(Reader, Parse(R"({ "Headset": { "Present": true, "Mood": "ETestMood::Angry" },
		"Tracks": { "Head": [{ "Time": 0, "Location": [0, 0, 170] }, { "Time": 1.5, "Rotation": { "Yaw": 90 } }] },
		"Keys": [{ "Time": 1, "Key": "Grip", "Pressed": true }] })"), Session)) << *Error;
	EXPECT_TRUE(Session.bPresent);
	EXPECT_FLOAT_EQ(Session.EyeHeight, 170.f) << "a key left out keeps the value";
	EXPECT_EQ(Session.Mood, ETestMood::Angry);
	ASSERT_EQ(Session.Tracks.Num(), 1);
	const TArray<FTrackKey>& Head = *Session.Tracks.Find(FName("Head"));
	ASSERT_EQ(Head.Num(), 2);
	EXPECT_EQ(Head[0].Location, FVector(0.f, 0.f, 170.f));
	EXPECT_FLOAT_EQ(Head[1].Rotation.Yaw, 90.f);
	ASSERT_EQ(Session.Keys.Num(), 1);
	EXPECT_EQ(Session.Keys[0].Key, FName("Grip"));

	struct FCase
	{
		const char* Json;
		const char* Expected;
	};
	// Columns count from 1. A wrong value is reported where the value starts, an unknown key at
	// the key, and a missing key at the object that lacks it: in { "Headset": {} } that is the
	// brace in column 14.
	const FCase Cases[] = {
		{ R"({ "Headset": [] })", "S.json:1:14: Headset: expected an object {\"Present\", ...}, found an array" },
		{ R"({ "Headset": { "Presence": true } })", "S.json:1:16: unknown key \"Presence\" in a headset (keys: Present, EyeHeight, Mood)" },
		{ R"({ "Headset": {} })", "S.json:1:14: Headset: missing key \"Present\"" },
		{ R"({ "Headset": { "Present": 1 } })", "S.json:1:27: Headset.Present: expected a boolean, found a number" },
		{ R"({ "Headset": { "Present": true, "EyeHeight": -1 } })", "S.json:1:46: Headset.EyeHeight: must not be negative (found -1)" },
		{ R"({ "Headset": { "Present": true, "Mood": "Glad" } })", "S.json:1:41: Headset.Mood: unknown enumerator \"Glad\" of ETestMood (one of Calm, Angry, Sleepy)" },
		{ R"({ "Headset": { "Present": true }, "Tracks": { "Feet": [] } })", "S.json:1:47: unknown track \"Feet\" (tracks: Head, Left, Right)" },
		{ R"({ "Headset": { "Present": true }, "Tracks": { "Head": [{ "Time": 0 }, { "Time": 1, "Rotation": { "Yaw": "left" } }] } })", "S.json:1:105: Tracks.Head[1].Rotation.Yaw: expected a number, found a string" },
		{ R"({ "Headset": { "Present": true }, "Keys": [{ "Key": "Grip", "Pressed": true }] })", "S.json:1:44: Keys[0]: missing key \"Time\"" },
		{ R"({ "Headset": { "Present": true }, "Keys": [{ "Time": 1, "Key": "Grip\u0000", "Pressed": true }] })", "S.json:1:64: Keys[0].Key: \"Grip\\u0000\" holds a NUL character" },
	};
	for (const FCase& Case : Cases)
	{
		FSession Bad;
		EXPECT_FALSE(ReadSession(Reader, Parse(Case.Json), Bad)) << Case.Json;
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Json << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

TEST(ContentReader, LeftOutKeysReadAsNothingUnlessRequiredAndNullMayMeanNone)
{
	FString Error;
	const FContentReader Reader(Error);
	const FJsonValue Document = Parse(R"({ "Count": 3, "None": null, "Inner": { "Weight": 2 } })");
	FContentObject Root;
	ASSERT_TRUE(Reader.Read(Document).ReadObject(Root, "an object"));

	// The document does not hold a 7, so a Count that is no longer 7 shows that a read wrote
	// something.
	int32 Count = 7;
	EXPECT_TRUE(Root.Optional("Missing").Read(Count));
	EXPECT_EQ(Count, 7) << "an optional key left out writes nothing";
	EXPECT_FALSE(Root.Optional("Missing").IsPresent());
	EXPECT_FALSE(Root.Required("Missing").Read(Count));
	EXPECT_EQ(Error, FString("S.json:1:1: missing key \"Missing\""));

	FContentObject Absent;
	ASSERT_TRUE(Root.Optional("Outer").ReadObject(Absent, "an object"));
	EXPECT_FALSE(Absent.IsPresent());
	// Required succeeds without reading because its object is absent, so a kind can require keys
	// inside an optional object without checking for it first.
	EXPECT_TRUE(Absent.Required("Weight").Read(Count)) << "nothing of a left-out object is required";
	EXPECT_EQ(Count, 7);

	UClass* Class = UTestObject::StaticClass();
	EXPECT_TRUE(Root.Optional("None").NullAsLeftOut().ReadClass(Class, nullptr));
	EXPECT_EQ(Class, UTestObject::StaticClass()) << "null counts as left out where it means none";
	EXPECT_FALSE(Root.Optional("None").ReadClass(Class, nullptr));
	EXPECT_EQ(Error, FString("S.json:1:23: None: expected a class path, found null"));

	FContentObject Inner;
	float Weight = 0.f;
	ASSERT_TRUE(Root.Required("Inner").ReadObject(Inner, "an object") && Inner.Required("Weight").Read(Weight));
	EXPECT_FLOAT_EQ(Weight, 2.f);
	// The same value 2 as above, now with a range of 0 to 1, so the read fails and the message
	// names both bounds. With only a minimum of 0, as for EyeHeight, the message is "must not be
	// negative".
	EXPECT_FALSE(Inner.Required("Weight").Read(Weight, 0.f, 1.f));
	EXPECT_EQ(Error, FString("S.json:1:50: Inner.Weight: must be from 0 to 1 (found 2)"));
}

TEST(ContentReader, ReflectedNamesAreLookedUpWithTheErrorAtTheValue)
{
	FString Error;
	const FContentReader Reader(Error);
	const FJsonValue Document = Parse(R"({ "Call": "Add", "Set": "Count", "BadCall": "Subtract", "BadSet": "Colour" })");
	FContentObject Root;
	ASSERT_TRUE(Reader.Read(Document).ReadObject(Root, "an object"));

	UFunction* Function = nullptr;
	const FProperty* Property = nullptr;
	ASSERT_TRUE(Root.Required("Call").ReadFunction(UTestObject::StaticClass(), Function)) << *Error;
	EXPECT_EQ(Function, UTestObject::StaticClass()->FindFunctionByName(FName("Add")));
	// The words "class TestObject" are passed in for the error text, while ReadFunction is given
	// just the class.
	ASSERT_TRUE(Root.Required("Set").ReadProperty(UTestObject::StaticClass(), "class TestObject", Property)) << *Error;
	EXPECT_EQ(Property, UTestObject::StaticClass()->FindPropertyByName(FName("Count")));

	EXPECT_FALSE(Root.Required("BadCall").ReadFunction(UTestObject::StaticClass(), Function));
	EXPECT_EQ(Error, FString("S.json:1:45: BadCall: unknown function \"Subtract\" of class TestObject"));
	EXPECT_FALSE(Root.Required("BadSet").ReadProperty(UTestObject::StaticClass(), "class TestObject", Property));
	EXPECT_EQ(Error, FString("S.json:1:67: BadSet: unknown property \"Colour\" of class TestObject"));
}
