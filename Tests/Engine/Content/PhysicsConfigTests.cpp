// The "Physics" section of the engine configuration: the substep rate and the most substeps of a frame, read
// strictly with the position of each error, and put in force only when the whole file is good.

#include "Config/ConfigLoader.h"
#include "Config/PhysicsConfig.h"
#include "ContentTestProject.h"
#include "Engine/CollisionProfile.h"
#include "Json/JsonReader.h"
#include "PhysicsEngine/PhysicsSettings.h"

#include <gtest/gtest.h>

namespace
{
	class PhysicsConfigTest : public ::testing::Test
	{
	protected:
		// Physics settings and collision profiles are shared by the whole process, and the loader
		// test below changes them. Both go back to their defaults after each test, so that no
		// later test sees values left by this one.
		void TearDown() override
		{
			FPhysicsSettings::Reset();
			UCollisionProfile::Get()->ResetToDefaults();
		}

		/** Reads a whole engine configuration written as JSON text; false with the error. */
		static bool Read(const std::string& Text, FPhysicsSettings& OutSettings, FString& OutError)
		{
			// The text is parsed from memory under the name of the real file. The reader stores
			// that name in each position, which is why the errors below start with
			// Config/DefaultEngine.json although no such file is read here.
			TJsonResult<FJsonValue> Parsed = FJsonReader::Read(Text, "Config/DefaultEngine.json");
			if (!Parsed)
			{
				// A syntax error leaves through the same OutError as a bad setting, so callers
				// need to check only one result.
				OutError = FString(Parsed.GetError());
				return false;
			}
			return FPhysicsConfig::Read(Parsed.GetValue(), OutSettings, OutError);
		}
	};
}

TEST_F(PhysicsConfigTest, KeysGiveTheSettingsAndLeftOutOnesKeepTheDefaults)
{
	struct FCase
	{
		const char* Text;
		float SubstepRate;
		int32 MaxSubsteps;
	};
	// The first two cases show that a missing section and an empty one mean the same. The third
	// gives one key and expects the default of 4 for the other.
	const FCase Cases[] = {
		{ R"({ "Type": "EngineConfig" })", 120.f, 4 },
		{ R"({ "Type": "EngineConfig", "Physics": {} })", 120.f, 4 },
		{ R"({ "Type": "EngineConfig", "Physics": { "SubstepRate": 240 } })", 240.f, 4 },
		{ R"({ "Type": "EngineConfig", "Physics": { "SubstepRate": 62.5, "Substeps": 16 } })", 62.5f, 16 },
	};
	for (const FCase& Case : Cases)
	{
		FPhysicsSettings Settings;
		// No case expects a rate of 1. If Read left a missing key alone instead of writing its
		// default, this value would remain and the first two cases would fail.
		Settings.SubstepRate = 1.f;
		FString Error;
		ASSERT_TRUE(Read(Case.Text, Settings, Error)) << Case.Text << ": " << *Error;
		// An exact comparison works for these floats, since 120, 240 and 62.5 have exact binary
		// forms.
		EXPECT_EQ(Settings.SubstepRate, Case.SubstepRate) << Case.Text;
		EXPECT_EQ(Settings.MaxSubsteps, Case.MaxSubsteps) << Case.Text;
	}
}

TEST_F(PhysicsConfigTest, BadValuesNameTheFileLineColumnAndField)
{
	struct FCase
	{
		const char* Physics;
		const char* Expected;
	};
	// Each section is written on the first line after 38 characters of prefix.
	const FCase Cases[] = {
		{ R"("Physics": [] })", "Config/DefaultEngine.json:1:49: Physics: expected an object, found an array" },
		{ R"("Physics": { "Gravity": -980 } })", "Config/DefaultEngine.json:1:51: unknown key \"Gravity\" in the physics configuration (keys: SubstepRate, Substeps)" },
		{ R"("Physics": { "SubstepRate": "fast" } })", "Config/DefaultEngine.json:1:66: Physics.SubstepRate: expected a number of substeps per second from 1 to 1000" },
		{ R"("Physics": { "SubstepRate": 0 } })", "Config/DefaultEngine.json:1:66: Physics.SubstepRate: expected a number" },
		{ R"("Physics": { "SubstepRate": 1e6 } })", "Config/DefaultEngine.json:1:66: Physics.SubstepRate: expected a number" },
		{ R"("Physics": { "Substeps": 2.5 } })", "Config/DefaultEngine.json:1:63: Physics.Substeps: expected a whole number of substeps per frame from 1 to 16" },
		{ R"("Physics": { "Substeps": 0 } })", "Config/DefaultEngine.json:1:63: Physics.Substeps: expected a whole number" },
		{ R"("Physics": { "Substeps": 17 } })", "Config/DefaultEngine.json:1:63: Physics.Substeps: expected a whole number" },
		{ R"("Physics": { "Substeps": true } })", "Config/DefaultEngine.json:1:63: Physics.Substeps: expected a whole number" },
	};
	for (const FCase& Case : Cases)
	{
		// The fixed prefix puts the "Physics" key at column 38. Its value then starts at column
		// 49, and the first key inside the object at column 51, so any change to this text shifts
		// every expected column.
		const std::string Text = std::string(R"({ "Type": "EngineConfig", "Log": {}, )") + Case.Physics;
		FPhysicsSettings Settings;
		FString Error;
		EXPECT_FALSE(Read(Text, Settings, Error)) << Case.Physics;
		// Only the start is compared, so a case may stop before the range once another case has
		// covered the full wording.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Physics << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

TEST_F(PhysicsConfigTest, TheLoaderPutsTheSectionInForceOnlyWhenTheWholeFileIsGood)
{
	FContentTestProject& Project = FContentTestProject::Get();
	Project.Activate();
	// Writes a complete small project and loads it. The game configuration and the map are the
	// same in each call, which leaves the engine file as the only thing that decides the result.
	const auto LoadEngine = [&Project](const std::string& Name, const std::string& Engine, FString& OutError) {
		const std::string Dir = "PhysicsCases/" + Name;
		Project.WriteFile(Dir + "/Config/DefaultEngine.json", Engine);
		Project.WriteFile(Dir + "/Config/DefaultGame.json", R"({ "Type": "GameConfig" })");
		Project.WriteFile(Dir + "/Content/Maps/Arena.json", R"({ "Type": "Map" })");
		return FConfigLoader::LoadProjectConfig(FString(Project.GetRoot() + "/" + Dir), OutError);
	};
	FString Error;
	ASSERT_TRUE(LoadEngine("Good", R"({ "Type": "EngineConfig", "Physics": { "SubstepRate": 90, "Substeps": 3 } })", Error)) << *Error;
	EXPECT_EQ(FPhysicsSettings::Get().SubstepRate, 90.f);
	EXPECT_EQ(FPhysicsSettings::Get().MaxSubsteps, 3);

	// The physics section of this file is good and the collision section is bad. Settings applied
	// while reading would leave the rate at 30; the 90 of the previous load shows that nothing was
	// applied.
	EXPECT_FALSE(LoadEngine("BadCollision", R"({ "Type": "EngineConfig", "Physics": { "SubstepRate": 30 },
		"Collision": { "Profiles": [ { "Name": "Nope" } ] } })", Error));
	EXPECT_EQ(FPhysicsSettings::Get().SubstepRate, 90.f) << "a file that fails elsewhere changes no physics setting";

	// The earlier load left 90 and 3 in force, so reading 120 and 4 afterwards proves that the
	// defaults were written and not merely left untouched.
	ASSERT_TRUE(LoadEngine("NoSection", R"({ "Type": "EngineConfig" })", Error)) << *Error;
	EXPECT_EQ(FPhysicsSettings::Get().SubstepRate, 120.f) << "a file without the section goes back to the defaults";
	EXPECT_EQ(FPhysicsSettings::Get().MaxSubsteps, 4);
}
