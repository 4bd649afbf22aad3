/*
 * Checks how JSON values are written into the reflected properties of an object. Apply parses a
 * text, builds an FPropertyValueReader whose resolver knows a few named objects, and lets it fill
 * the given object; the tests then compare the fields or the start of the error. Good values are
 * covered for two test classes and a component, and the tables of bad values pin down the
 * position, the property path and the reason in each message. The shared test project is active
 * throughout, since references may also name assets by path.
 */
#include "Components/SceneComponent.h"
#include "ContentTestProject.h"
#include "ContentTestTypes.h"
#include "CoreUObject.h"
#include "Json/JsonReader.h"
#include "Properties/PropertyValueReader.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

namespace
{
	// The name given to the reader is the one that starts the error positions. If a test's own
	// JSON is malformed, the failure is recorded here and an empty value is returned, so the test
	// carries on without reading a result that does not exist.
	FJsonValue Parse(const std::string& Text)
	{
		TJsonResult<FJsonValue> Result = FJsonReader::Read(Text, "Values.json");
		EXPECT_TRUE(Result.IsOk()) << Result.GetError();
		return Result.IsOk() ? Result.GetValue() : FJsonValue();
	}

	class PropertyValues : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }

		/** Applies the values with a reader that knows the given names. */
		bool Apply(UObject* Object, const std::string& Text, FString& OutError, TMap<FString, UObject*> Names = {})
		{
			// Stands in for whatever owns the named objects. Only bare names depend on it: the bad
			// cases show that a reference beginning with a slash gives errors about assets or
			// native objects and not the reason set here.
			const FPropertyValueReader Reader([Names](const FString& Name, FString& OutReason) -> UObject*
			{
				// Find gives a pointer to the map's entry, so a missing name can be told from a
				// name that is mapped to null.
				UObject* const* Found = Names.Find(Name);
				if (!Found)
				{
					// The reader puts this reason behind the position and property, as in
					// "Values.json:1:12: TestObject.Other: nothing is named Nobody".
					OutReason = "nothing is named " + Name;
				}
				return Found ? *Found : nullptr;
			});
			return Reader.ReadProperties(Object, Parse(Text), OutError);
		}
	};
}

TEST_F(PropertyValues, EveryKindTakesItsWrittenForm)
{
	UTestObject* Object = NewObject<UTestObject>();
	UTestPart* Target = NewObject<UTestPart>();
	FString Error;
	// One object takes all the kinds in a single read. The same name, Target, is used for a plain
	// reference, a weak one and a reference inside an array element, and each must lead to the
	// same object.
	ASSERT_TRUE(Apply(Object, R"({
		"bFlag": true, "Byte": 200, "Count": -7, "Speed": 0.25,
		"Label": "Shiny", "Text": "words", "Title": "A Title", "Mood": "ETestMood::Sleepy",
		"Where": [1.5, -2, 300], "Facing": { "Yaw": 90, "Roll": -10 },
		"Other": "Target", "WeakOther": "Target", "Kind": "/Script/ReflectionTestTypes.TestDerived",
		"Numbers": [5, 6, 7], "Names": ["B", "A"], "Scores": [["Zulu", 3], ["Alpha", 9]],
		"Inner": { "Weight": 8 }, "Inners": [{ "Target": "Target" }, { "Weight": 2 }]
	})", Error, { { "Target", Target } })) << *Error;

	EXPECT_TRUE(Object->bFlag);
	EXPECT_EQ(Object->Byte, 200);
	EXPECT_EQ(Object->Count, -7);
	EXPECT_FLOAT_EQ(Object->Speed, 0.25f);
	EXPECT_EQ(Object->Label, FName("Shiny"));
	EXPECT_EQ(Object->Text, FString("words"));
	EXPECT_EQ(Object->Title.ToString(), FString("A Title"));
	EXPECT_EQ(Object->Mood, ETestMood::Sleepy);
	EXPECT_EQ(Object->Where, FVector(1.5f, -2.f, 300.f));
	// The arguments are pitch, yaw and roll. Only yaw and roll are written, so pitch stays at the
	// 0 it had before.
	EXPECT_EQ(Object->Facing, FRotator(0.f, 90.f, -10.f)) << "keys left out of a rotator keep their values";
	EXPECT_EQ(Object->Other, Target);
	EXPECT_EQ(Object->WeakOther.Get(), Target);
	EXPECT_EQ(Object->Kind.Get(), UTestDerived::StaticClass());
	EXPECT_EQ(Object->Numbers, TArray<int32>({ 5, 6, 7 })) << "an array replaces the constructor's";
	EXPECT_EQ(Object->Names.Num(), 2);
	EXPECT_TRUE(Object->Names.Contains(FName("B")));
	// Like the array, the set is replaced as a whole: it holds the two names written and "First"
	// is not among them.
	EXPECT_FALSE(Object->Names.Contains(FName("First")));
	ASSERT_EQ(Object->Scores.Num(), 2);
	// Zulu comes before Alpha in the text, so a map that sorted its keys would fail here.
	EXPECT_EQ(Object->Scores.GetPairAt(0).Key, FName("Zulu")) << "maps keep the authored order";
	EXPECT_EQ(Object->Scores.GetPairAt(1).Value, 9);
	EXPECT_FLOAT_EQ(Object->Inner.Weight, 8.f);
	ASSERT_EQ(Object->Inners.Num(), 2);
	EXPECT_EQ(Object->Inners[0].Target, Target);
	// The first element gives only a target, so its weight must be the struct's own default of
	// 1.5. The second gives only a weight and leaves its target null.
	EXPECT_FLOAT_EQ(Object->Inners[0].Weight, 1.5f) << "array elements start from their type's defaults";
	EXPECT_EQ(Object->Inners[1].Target, nullptr);
}

TEST_F(PropertyValues, MathStructuresNumbersAndContainersOfTheSecondObject)
{
	UTestContentValues* Values = NewObject<UTestContentValues>();
	UTestPart* Part = NewObject<UTestPart>();
	FString Error;
	// The numbers sit at the edges of their types: -128 is the lowest int8 and
	// 18446744073709551615 the highest uint64. A reader that went through double would lose the
	// second, as it has no exact double form.
	ASSERT_TRUE(Apply(Values, R"({
		"Small": -128, "Huge": 18446744073709551615, "Precise": 0.1,
		"Flat": [3, 4], "Tint": [0.5, 0.25, 1, 1], "Paint": [255, 128, 0, 64],
		"Placement": { "Location": [1, 2, 3], "Rotation": { "Yaw": 90 }, "Scale": [2, 2, 2] },
		"AnyClass": "/Script/ReflectionTestTypes.TestPart",
		"Kinds": ["/Script/ReflectionTestTypes.TestObject", null, "/Script/ReflectionTestTypes.TestDerived"],
		"Table": [["b", 2], ["a", 1]],
		"InnerByNumber": [[7, { "Weight": 3 }], [-1, {}]],
		"Numbers": [3, 1, 2],
		"Part": "Part", "WeakPart": null
	})", Error, { { "Part", Part } })) << *Error;

	EXPECT_EQ(Values->Small, -128);
	EXPECT_EQ(Values->Huge, UINT64_MAX);
	// The nearest float to 0.1 differs from the nearest double by about 1.5e-9, far more than this
	// comparison allows.
	EXPECT_DOUBLE_EQ(Values->Precise, 0.1) << "doubles are not rounded through float";
	EXPECT_EQ(Values->Flat, FVector2D(3.f, 4.f));
	EXPECT_EQ(Values->Tint, FLinearColor(0.5f, 0.25f, 1.f, 1.f));
	// The four numbers are red, green, blue and alpha. They all differ, so two swapped channels
	// cannot go unnoticed.
	EXPECT_EQ(Values->Paint.R, 255);
	EXPECT_EQ(Values->Paint.G, 128);
	EXPECT_EQ(Values->Paint.B, 0);
	EXPECT_EQ(Values->Paint.A, 64);
	EXPECT_EQ(Values->Placement.GetLocation(), FVector(1.f, 2.f, 3.f));
	// The transform keeps its rotation as a quaternion, so the yaw is computed back from it and
	// may differ slightly from 90.
	EXPECT_NEAR(Values->Placement.Rotator().Yaw, 90.f, 1e-3f);
	EXPECT_EQ(Values->Placement.GetScale3D(), FVector(2.f, 2.f, 2.f));
	EXPECT_EQ(Values->AnyClass, UTestPart::StaticClass());
	// The null in the middle keeps its place; dropping it would give two entries and move
	// TestDerived to index 1.
	ASSERT_EQ(Values->Kinds.Num(), 3);
	EXPECT_EQ(Values->Kinds[1].Get(), nullptr);
	EXPECT_EQ(Values->Kinds[2].Get(), UTestDerived::StaticClass());
	ASSERT_EQ(Values->Table.Num(), 2);
	EXPECT_EQ(Values->Table.GetPairAt(0).Key, FString("b"));
	ASSERT_EQ(Values->InnerByNumber.Num(), 2);
	EXPECT_EQ(Values->InnerByNumber.GetPairAt(0).Key, 7);
	EXPECT_FLOAT_EQ(Values->InnerByNumber.GetPairAt(0).Value.Weight, 3.f);
	// The value for key -1 is written as {}, so it is a default struct with its weight of 1.5.
	EXPECT_FLOAT_EQ(Values->InnerByNumber.GetPairAt(1).Value.Weight, 1.5f);
	EXPECT_EQ(Values->Numbers.Num(), 3);
	EXPECT_EQ(Values->Part, Part);
	EXPECT_EQ(Values->WeakPart.Get(), nullptr);
}

TEST_F(PropertyValues, ByteEnumerationsTakeTheirEnumeratorNames)
{
	USceneComponent* Component = NewObject<USceneComponent>();
	FString Error;
	// An enumerator may be written alone or with its enumeration in front; both forms lead to the
	// same kind of value.
	ASSERT_TRUE(Apply(Component, R"({ "Mobility": "Stationary" })", Error)) << *Error;
	EXPECT_EQ(Component->Mobility, EComponentMobility::Stationary);
	ASSERT_TRUE(Apply(Component, R"({ "Mobility": "EComponentMobility::Static" })", Error)) << *Error;
	EXPECT_EQ(Component->Mobility, EComponentMobility::Static);

	// Numbers are refused for enumerations, so content does not depend on the numeric values of
	// the enumerators.
	EXPECT_FALSE(Apply(Component, R"({ "Mobility": 2 })", Error));
	EXPECT_TRUE(Error.StartsWith("Values.json:1:15: SceneComponent.Mobility: expected an enumerator name of EComponentMobility, found a number", ESearchCase::CaseSensitive)) << *Error;
}

TEST_F(PropertyValues, ReferencesLoadAssetsAndKeepToTheirBase)
{
	UTestObject* Object = NewObject<UTestObject>();
	UTestContentValues* Values = NewObject<UTestContentValues>();
	FString Error;
	// Kind names a data class by its asset path, while Other uses the full object path with the _C
	// name. Other can hold any object, so there the class itself is the value.
	ASSERT_TRUE(Apply(Object, R"({ "Kind": "/Game/Classes/BP_Values", "Other": "/Game/Classes/BP_Owner.BP_Owner_C" })", Error)) << *Error;
	// FindObject only looks among objects already in memory, so finding the class shows that
	// applying the value has loaded it.
	UClass* Loaded = FindObject<UClass>("/Game/Classes/BP_Values.BP_Values_C");
	ASSERT_NE(Loaded, nullptr) << "a class path loads the data class";
	EXPECT_EQ(Object->Kind.Get(), Loaded);
	EXPECT_EQ(Object->Other, FindObject<UClass>("/Game/Classes/BP_Owner.BP_Owner_C"));

	ASSERT_TRUE(Apply(Values, R"({ "Kinds": ["/Game/Classes/BP_ValuesChild"] })", Error)) << *Error;
	// Checks the whole chain: the child asset was loaded, and its parent is the very class object
	// found above and not a second copy.
	EXPECT_TRUE(Values->Kinds[0].Get()->IsChildOf(Loaded)) << "a data class below a data class is still a TestObject";
}

TEST_F(PropertyValues, BadValuesNameTheFileThePropertyAndTheFault)
{
	struct FCase
	{
		const char* Json;
		const char* Expected;
	};
	// The numbers lie just beyond or well beyond their types: 256 is one more than a uint8 holds,
	// 3000000000 exceeds the int32 limit of 2147483647, and 1e39 exceeds the largest float, about
	// 3.4e38. "A" and "a" collide in the set because names ignore case. Faults inside containers
	// are placed at the element, with its index in the path: the string in [1, "2", 3] is Where[1]
	// at column 16, not the start of the array at column 12.
	const FCase Cases[] = {
		{ R"({ "Cont": 1 })", "Values.json:1:3: unknown property \"Cont\" of class TestObject" },
		{ R"({ "Count": "3" })", "Values.json:1:12: TestObject.Count: expected an integer, found a string" },
		{ R"({ "Count": 2.5 })", "Values.json:1:12: TestObject.Count: expected an integer, found 2.5" },
		{ R"({ "Byte": 256 })", "Values.json:1:11: TestObject.Byte: 256 is out of range for uint8" },
		{ R"({ "Count": 3000000000 })", "Values.json:1:12: TestObject.Count: 3000000000 is out of range for int32" },
		{ R"({ "Speed": 1e39 })", "Values.json:1:12: TestObject.Speed: 1e39 is out of range for float" },
		{ R"({ "bFlag": 1 })", "Values.json:1:12: TestObject.bFlag: expected a boolean, found a number" },
		{ R"({ "Label": 5 })", "Values.json:1:12: TestObject.Label: expected a string, found a number" },
		{ R"({ "Label": "Spawn\u0000Point" })", "Values.json:1:12: TestObject.Label: \"Spawn\\u0000Point\" holds a NUL character, which names cannot hold" },
		{ R"({ "Mood": "Happy" })", "Values.json:1:11: TestObject.Mood: unknown enumerator \"Happy\" of ETestMood (one of Calm, Angry, Sleepy)" },
		{ R"({ "Mood": "EOther::Calm" })", "Values.json:1:11: TestObject.Mood: unknown enumerator \"EOther::Calm\"" },
		{ R"({ "Mood": 5 })", "Values.json:1:11: TestObject.Mood: expected an enumerator name of ETestMood, found a number" },
		{ R"({ "Where": [1, 2] })", "Values.json:1:12: TestObject.Where: expected [x, y, z] (3 numbers), found 2 elements" },
		{ R"({ "Where": [1, "2", 3] })", "Values.json:1:16: TestObject.Where[1]: expected a number, found a string" },
		{ R"({ "Where": { "X": 1 } })", "Values.json:1:12: TestObject.Where: expected an array [x, y, z], found an object" },
		{ R"({ "Facing": { "Yaw": 1, "Spin": 2 } })", "Values.json:1:25: TestObject.Facing: unknown rotator key \"Spin\"" },
		{ R"({ "Inner": { "Wieght": 1 } })", "Values.json:1:14: unknown property \"Wieght\" of struct TestInner" },
		{ R"({ "Inners": [{}, { "Weight": true }] })", "Values.json:1:30: TestObject.Inners[1].Weight: expected a number, found a boolean" },
		{ R"({ "Numbers": 5 })", "Values.json:1:14: TestObject.Numbers: expected an array, found a number" },
		{ R"({ "Names": ["A", "a"] })", "Values.json:1:18: TestObject.Names[1]: duplicate set element" },
		{ R"({ "Scores": [["A", 1], ["A", 2]] })", "Values.json:1:25: TestObject.Scores[1].Key: duplicate map key" },
		{ R"({ "Scores": [["A", 1, 2]] })", "Values.json:1:14: TestObject.Scores[0]: expected a [key, value] pair, found 3 elements" },
		{ R"({ "Scores": { "A": 1 } })", "Values.json:1:13: TestObject.Scores: expected an array of [key, value] pairs, found an object" },
		{ R"({ "Other": "Nobody" })", "Values.json:1:12: TestObject.Other: nothing is named Nobody" },
		{ R"({ "Other": "" })", "Values.json:1:12: TestObject.Other: an empty reference; write null for none" },
		{ R"({ "Other": 3 })", "Values.json:1:12: TestObject.Other: expected an asset path, a name or null, found a number" },
		{ R"({ "Other": "/Game/Classes/Missing" })", "Values.json:1:12: TestObject.Other: cannot load /Game/Classes/Missing: asset /Game/Classes/Missing not found: Content/Classes/Missing.json does not exist" },
		{ R"({ "Other": "/Game/../Config/DefaultGame" })", "Values.json:1:12: TestObject.Other: invalid path \"/Game/../Config/DefaultGame\": '..' segments are not allowed" },
		{ R"({ "Other": "/Game\\Classes\\BP_Owner" })", "Values.json:1:12: TestObject.Other: invalid path \"/Game\\\\Classes\\\\BP_Owner\": holds a backslash" },
		{ R"({ "Other": "/Script/ReflectionTestTypes.Nothing" })", "Values.json:1:12: TestObject.Other: no native object /Script/ReflectionTestTypes.Nothing" },
		{ R"({ "Kind": "/Script/ReflectionTestTypes.TestPart" })", "Values.json:1:11: TestObject.Kind: class /Script/ReflectionTestTypes.TestPart is not derived from TestObject" },
		{ R"({ "Kind": "/Game/Classes/BP_Owner" })", "Values.json:1:11: TestObject.Kind: class /Game/Classes/BP_Owner is not derived from TestObject" },
		{ R"({ "Kind": "/Script/ReflectionTestTypes.Nothing" })", "Values.json:1:11: TestObject.Kind: unknown class /Script/ReflectionTestTypes.Nothing" },
		{ R"({ "Kind": "TestDerived" })", "Values.json:1:11: TestObject.Kind: invalid path \"TestDerived\"" },
		{ R"({ "OnSignal": [] })", "Values.json:1:15: TestObject.OnSignal: dynamic delegates cannot be set from content values" },
		{ "[1]", "Values.json:1:1: TestObject: expected an object of property values, found an array" },
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		// Each case gets a new object, so values set before an earlier case failed cannot
		// influence this one.
		EXPECT_FALSE(Apply(NewObject<UTestObject>(), Case.Json, Error)) << Case.Json;
		// Expected texts may end early, for example before the list of enumerators that another
		// case already spells out.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Json << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

TEST_F(PropertyValues, BadValuesOfTheSecondObject)
{
	struct FCase
	{
		const char* Json;
		const char* Expected;
	};
	// The counterpart of the good values above: -129 is one below the accepted -128, and 256 one
	// above the accepted 255. A map key is held to its type as strictly as a value, so the string
	// "7" is no integer key.
	const FCase Cases[] = {
		{ R"({ "Small": -129 })", "Values.json:1:12: TestContentValues.Small: -129 is out of range for int8" },
		{ R"({ "Huge": -1 })", "Values.json:1:11: TestContentValues.Huge: -1 is out of range for uint64" },
		{ R"({ "Paint": [256, 0, 0, 0] })", "Values.json:1:13: TestContentValues.Paint[0]: expected an integer from 0 to 255, found 256" },
		{ R"({ "Tint": [1, 1, 1] })", "Values.json:1:11: TestContentValues.Tint: expected [r, g, b, a] (4 numbers), found 3 elements" },
		{ R"({ "Placement": { "Position": [0, 0, 0] } })", "Values.json:1:18: TestContentValues.Placement: unknown transform key \"Position\"" },
		{ R"({ "Part": "Other" })", "Values.json:1:11: TestContentValues.Part: \"Other\" is a TestObject, not a TestPart" },
		{ R"({ "InnerByNumber": [["7", {}]] })", "Values.json:1:22: TestContentValues.InnerByNumber[0].Key: expected an integer, found a string" },
	};
	// An existing object of the wrong class. The resolver finds it by name, so the error for Part
	// has to come from the check of its type and not from the lookup.
	UTestObject* Other = NewObject<UTestObject>();
	for (const FCase& Case : Cases)
	{
		FString Error;
		EXPECT_FALSE(Apply(NewObject<UTestContentValues>(), Case.Json, Error, { { "Other", Other } })) << Case.Json;
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Json << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

TEST_F(PropertyValues, BareNamesNeedSomethingToResolveThem)
{
	// Built without a resolver, so this reader has nothing to ask about a bare name. It must
	// report an error rather than leave the reference null without a word.
	const FPropertyValueReader PathsOnly;
	FString Error;
	EXPECT_FALSE(PathsOnly.ReadProperties(NewObject<UTestObject>(), Parse(R"({ "Other": "Lamp" })"), Error));
	EXPECT_TRUE(Error.StartsWith("Values.json:1:12: TestObject.Other: the bare name \"Lamp\" names nothing here", ESearchCase::CaseSensitive)) << *Error;
}
