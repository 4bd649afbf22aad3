/*
 * Checks that new asset kinds can be added to the asset loader by registering a build function
 * under the kind's "Type" name. One test kind builds an object and the other only parsed data, so
 * both ways of filling the load context are covered. The tests write small JSON files, load them
 * by path and check the caching, the type check and the error texts. The loader and the build
 * counter outlive a single test, so counts are compared as differences.
 */
#include "Assets/AssetLoader.h"
#include "ContentTestProject.h"
#include "CoreUObject.h"
#include "ReflectionTestTypes.h"
#include "Reader/ContentReader.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Parsed data of a kind that has no object. */
	class FTestNote : public FAssetData
	{
	public:
		FString Text;
	};

	// Counts the calls of BuildPart for the whole process, so a test must note the value
	// beforehand and compare against that.
	int32 GPartBuilds = 0;

	/** A kind with an object: a TestPart named after the asset, with the file's size. */
	bool BuildPart(FAssetLoadContext& Context, FString& OutError)
	{
		// Counted on entry, so a build that fails further down counts as well.
		++GPartBuilds;
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		int32 Size = 0;
		// The list holds the keys the file may have. "Type" is among them although it is not read
		// here, because it is what selects this function.
		if (!Reader.ReadRoot(Root, "a TestPart asset", { "Type", "Size" }))
		{
			return false;
		}
		const FContentValue SizeValue = Root.Required("Size");
		// Presence is tested first, so the JSON is only looked at when there is a value. Fail
		// returns false and puts the file, position and key in front of the text.
		if (!SizeValue.IsPresent() || !SizeValue.GetJson().IsInteger())
		{
			return SizeValue.Fail("expected an integer");
		}
		if (!SizeValue.Read(Size))
		{
			return false;
		}
		UTestPart* Part = Context.CreateObject<UTestPart>(OutError);
		if (!Part)
		{
			return false;
		}
		Part->Size = Size;
		// The loader gets the object through the context. It is set only after everything has been
		// read, so a failed build hands over nothing.
		Context.Object = Part;
		return true;
	}

	bool BuildNote(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		auto Note = std::make_shared<FTestNote>();
		if (!Reader.ReadRoot(Root, "a TestNote asset", { "Type", "Text" }) || !Root.Required("Text").Read(Note->Text))
		{
			return false;
		}
		// Only Data is set and Object is left alone, which is why LoadObject on such an asset
		// gives null although Load succeeds.
		Context.Data = Note;
		return true;
	}

	class AssetLoading : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FContentTestProject::Get().Activate();
			// Runs before each test, so the same two names are registered with the shared loader
			// more than once.
			FAssetLoader::Get().RegisterAssetType("TestPart", &BuildPart);
			FAssetLoader::Get().RegisterAssetType("TestNote", &BuildNote);
		}
	};
}

TEST_F(AssetLoading, NewKindsPlugInWithAFactoryAndLoadOnce)
{
	FContentTestProject& Project = FContentTestProject::Get();
	Project.WriteFile("Content/Kinds/Wheel.json", R"({ "Type": "TestPart", "Size": 40 })");
	Project.WriteFile("Content/Kinds/Memo.json", R"({ "Type": "TestNote", "Text": "remember" })");

	const int32 BuildsBefore = GPartBuilds;
	UTestPart* Wheel = LoadObject<UTestPart>(nullptr, "/Game/Kinds/Wheel");
	ASSERT_NE(Wheel, nullptr);
	EXPECT_EQ(Wheel->Size, 40);
	EXPECT_EQ(Wheel->GetPathName(), FString("/Game/Kinds/Wheel.Wheel"));
	// The short path and the full "Package.Object" path must lead to the same object.
	EXPECT_EQ(LoadObject<UTestPart>(nullptr, "/Game/Kinds/Wheel.Wheel"), Wheel);
	FString Error;
	const FLoadedAsset* Asset = FAssetLoader::Get().Load("/Game/Kinds/Wheel", Error);
	ASSERT_NE(Asset, nullptr) << *Error;
	EXPECT_EQ(Asset->Object, Wheel);
	EXPECT_EQ(Asset->Type, FString("TestPart"));
	EXPECT_TRUE(Asset->bFinished);
	// Two LoadObject calls and one Load were made, yet the builder may have run only once.
	EXPECT_EQ(GPartBuilds, BuildsBefore + 1) << "the cache keeps the asset until exit";

	EXPECT_EQ(StaticLoadObject(UTestObject::StaticClass(), nullptr, "/Game/Kinds/Wheel", &Error), nullptr);
	EXPECT_EQ(Error, FString("/Game/Kinds/Wheel is a TestPart, not a TestObject"));

	const FLoadedAsset* Memo = FAssetLoader::Get().Load("/Game/Kinds/Memo", Error);
	ASSERT_NE(Memo, nullptr) << *Error;
	ASSERT_NE(Memo->GetData<FTestNote>(), nullptr);
	EXPECT_EQ(Memo->GetData<FTestNote>()->Text, FString("remember"));
	EXPECT_EQ(LoadObject<UObject>(nullptr, "/Game/Kinds/Memo"), nullptr);
}

TEST_F(AssetLoading, FactoryErrorsReachLoadObjectCallersWithTheirPosition)
{
	FContentTestProject::Get().WriteFile("Content/Kinds/Flat.json", "{ \"Type\": \"TestPart\",\n  \"Size\": \"big\" }");
	FString Error;
	EXPECT_EQ(StaticLoadObject(UTestPart::StaticClass(), nullptr, "/Game/Kinds/Flat", &Error), nullptr);
	EXPECT_EQ(Error, FString("Content/Kinds/Flat.json:2:11: Size: expected an integer"));

	FString Direct;
	ASSERT_TRUE(FCoreUObjectDelegates::LoadAsset);
	// Flat has already failed once, so this also checks that a repeated request fails with the
	// same text.
	EXPECT_EQ(FCoreUObjectDelegates::LoadAsset("/Game/Kinds/Flat", UTestPart::StaticClass(), Direct), nullptr);
	EXPECT_EQ(Direct, Error) << "the hook gives the same message";
}
