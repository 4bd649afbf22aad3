/*
 * Checks how a project's two configuration files become the engine's global settings. Most tests
 * write a small project to disk through MakeProject, load it with FConfigLoader and then look at
 * the settings objects, the stored engine sections or the error text. The settings are shared by
 * the whole process and survive from one load to the next, so several tests load twice: a good
 * file must replace all that came before, and a bad one must change nothing. The last test goes
 * through FContentModule::Startup, which also installs the hooks for loading.
 */
#include "Config/ConfigLoader.h"
#include "Config/EngineSettings.h"
#include "ContentModule.h"
#include "ContentTestProject.h"
#include "Engine/GameInstance.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/InputSettings.h"
#include "GameMapsSettings.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// The smallest engine configuration that loads. Cases about the game file use it so that the
	// engine file cannot be the one at fault.
	constexpr const char* MinimalEngine = R"({ "Type": "EngineConfig" })";

	class ProjectConfig : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentTestProject::Get().Activate(); }
		// Log verbosity belongs to the process. The first test loads a file that sets LogTemp to
		// Warning, and the test of bad configurations expects to find it at Log.
		void TearDown() override { FLogSystem::SetCategoryVerbosity("LogTemp", ELogVerbosity::Log); }

		/** A project of its own below the shared one's root, with the two config files and one content file. */
		static FString MakeProject(const std::string& Name, const std::string& Engine, const std::string& Game)
		{
			FContentTestProject& Project = FContentTestProject::Get();
			// Each name becomes a folder of its own, so cases do not overwrite each other's files
			// as long as their names differ.
			const std::string Dir = "ConfigCases/" + Name;
			Project.WriteFile(Dir + "/Config/DefaultEngine.json", Engine);
			Project.WriteFile(Dir + "/Config/DefaultGame.json", Game);
			// Gives the project a Content folder and the one map that the DefaultMap cases refer
			// to. No classes are written here.
			Project.WriteFile(Dir + "/Content/Maps/Arena.json", R"({ "Type": "Map" })");
			return FString(Project.GetRoot() + "/" + Dir);
		}
	};
}

TEST_F(ProjectConfig, TheGameConfigurationFillsTheMapsSettings)
{
	// The line breaks and tabs inside these strings are part of the test. A tab counts as one
	// column, so the object after "Physics" on the second line starts at 2:14, and the value of
	// "DefaultMap" on the fourth line of the game file at 4:17. Indenting the text differently
	// would break the position checks below.
	const FString Dir = MakeProject("Good", R"({ "Type": "EngineConfig",
		"Physics": { "Substeps": 4 }, "Collision": {}, "Log": { "LogTemp": "Warning" } })",
		R"({ "Type": "GameConfig",
		"GameMode": "/Game/Classes/BP_GameMode",
		"GameInstance": "/Script/Engine.GameInstance",
		"DefaultMap": "/Game/Maps/Arena",
		"DefaultInput": "/Game/Maps/Arena.Arena" })");
	FString Error;
	ASSERT_TRUE(FConfigLoader::LoadProjectConfig(Dir, Error)) << *Error;

	// The pointer is kept through the second load further down, which is expected to update this
	// same object.
	const UGameMapsSettings* Settings = UGameMapsSettings::Get();
	ASSERT_NE(Settings->GlobalDefaultGameMode, nullptr);
	// The setting names the asset, while the class made from it carries the asset's name with _C
	// added: BP_GameMode gives BP_GameMode_C.
	EXPECT_EQ(Settings->GlobalDefaultGameMode->GetName(), FString("BP_GameMode_C")) << "a data class may be the game mode";
	EXPECT_TRUE(Settings->GlobalDefaultGameMode->IsChildOf(AGameModeBase::StaticClass()));
	EXPECT_EQ(Settings->GameInstanceClass, UGameInstance::StaticClass());
	EXPECT_EQ(Settings->GameDefaultMap, FString("/Game/Maps/Arena"));
	// The file writes the longer object path /Game/Maps/Arena.Arena, but the setting holds only
	// the part before the dot, in the same form as GameDefaultMap.
	EXPECT_EQ(Settings->DefaultInputSession, FString("/Game/Maps/Arena"));
	// The loader remembers where each game setting was written, so a problem found only when the
	// setting is used can still be reported at its place in the file.
	EXPECT_EQ(FConfigLoader::GameSettingError("DefaultMap", "is no map"), FString("Config/DefaultGame.json:4:17: DefaultMap: is no map")) << "messages about a setting the run uses point at it";

	const FJsonValue* Physics = FEngineSettings::Get().FindSection("Physics");
	ASSERT_NE(Physics, nullptr);
	ASSERT_NE(Physics->Find("Substeps"), nullptr);
	EXPECT_EQ(Physics->Find("Substeps")->AsInt64(), 4);
	EXPECT_EQ(Physics->GetLocation().ToString(), "Config/DefaultEngine.json:2:14") << "sections keep their positions for their readers";
	// An empty section is found and a missing one gives null, so a reader can tell "Collision": {}
	// from a file that does not mention it.
	EXPECT_NE(FEngineSettings::Get().FindSection("Collision"), nullptr);
	EXPECT_EQ(FEngineSettings::Get().FindSection("Navigation"), nullptr);
	EXPECT_EQ(FLogSystem::FindCategory("LogTemp")->GetVerbosity(), ELogVerbosity::Warning);

	// This second load names none of the settings. Whatever the first one filled in has to be
	// cleared, including the stored engine sections.
	ASSERT_TRUE(FConfigLoader::LoadProjectConfig(MakeProject("Empty", MinimalEngine, R"({ "Type": "GameConfig" })"), Error)) << *Error;
	EXPECT_EQ(Settings->GlobalDefaultGameMode, nullptr) << "keys left out leave nothing of an earlier configuration";
	EXPECT_TRUE(Settings->GameDefaultMap.IsEmpty());
	EXPECT_EQ(FConfigLoader::GameSettingError("DefaultMap", "no map to play"), FString("Config/DefaultGame.json:1:1: DefaultMap: no map to play")) << "a setting left out is missed at the file's start";
	EXPECT_EQ(FEngineSettings::Get().FindSection("Physics"), nullptr);
}

TEST_F(ProjectConfig, BadConfigurationsGiveTheirPosition)
{
	struct FCase
	{
		// Also the name of the case's project folder, so it has to be unique in the table.
		const char* Name;
		const char* Engine;
		const char* Game;
		const char* Expected;
	};
	// The first cases break the engine file and pair it with a bare {} as the game file; the error
	// expected is still the one of the engine file. The later cases use MinimalEngine and break
	// the game file. DefaultMapCase differs from the real map only in letter case and must fail on
	// every platform, also where the file system would open the file.
	const FCase Cases[] = {
		{ "EngineType", R"({ "Type": "GameConfig" })", "{}", "Config/DefaultEngine.json:1:11: Type: expected \"EngineConfig\", found \"GameConfig\"" },
		{ "EngineNoType", "{}", "{}", "Config/DefaultEngine.json:1:1: missing key \"Type\" (\"EngineConfig\")" },
		{ "EngineKey", R"({ "Type": "EngineConfig", "Audio": {} })", "{}", "Config/DefaultEngine.json:1:27: unknown key \"Audio\" in the engine configuration (keys: Type, Collision, Physics, Navigation, Input, Log)" },
		{ "Section", R"({ "Type": "EngineConfig", "Physics": [] })", "{}", "Config/DefaultEngine.json:1:38: Physics: expected an object, found an array" },
		{ "InputKey", R"({ "Type": "EngineConfig", "Input": { "Actions": [] } })", "{}", "Config/DefaultEngine.json:1:38: unknown key \"Actions\" in the input configuration (keys: ActionMappings, AxisMappings)" },
		{ "LogCategory", R"({ "Type": "EngineConfig", "Log": { "LogNothing": "Log" } })", "{}", "Config/DefaultEngine.json:1:36: unknown log category \"LogNothing\"" },
		{ "LogVerbosity", R"({ "Type": "EngineConfig", "Log": { "LogTemp": "Loud" } })", "{}", "Config/DefaultEngine.json:1:47: Log.LogTemp: expected a verbosity" },
		{ "GameType", MinimalEngine, R"({ "Type": "Game" })", "Config/DefaultGame.json:1:11: Type: expected \"GameConfig\", found \"Game\"" },
		{ "GameKey", MinimalEngine, R"({ "Type": "GameConfig", "Map": "/Game/Maps/Arena" })", "Config/DefaultGame.json:1:25: unknown key \"Map\" in the game configuration" },
		{ "GameMode", MinimalEngine, R"({ "Type": "GameConfig", "GameMode": "/Script/Engine.Actor" })", "Config/DefaultGame.json:1:37: GameMode: class /Script/Engine.Actor is not derived from GameModeBase" },
		{ "GameModeMissing", MinimalEngine, R"({ "Type": "GameConfig", "GameMode": "/Game/Classes/BP_Nothing" })", "Config/DefaultGame.json:1:37: GameMode: cannot load /Game/Classes/BP_Nothing: asset /Game/Classes/BP_Nothing not found" },
		{ "GameInstance", MinimalEngine, R"({ "Type": "GameConfig", "GameInstance": "/Script/Engine.GameModeBase" })", "Config/DefaultGame.json:1:41: GameInstance: class /Script/Engine.GameModeBase is not derived from GameInstance" },
		{ "DefaultMap", MinimalEngine, R"({ "Type": "GameConfig", "DefaultMap": "/Game/Maps/Nowhere" })", "Config/DefaultGame.json:1:39: DefaultMap: asset /Game/Maps/Nowhere not found: Content/Maps/Nowhere.json does not exist" },
		{ "DefaultMapCase", MinimalEngine, R"({ "Type": "GameConfig", "DefaultMap": "/Game/maps/arena" })", "Config/DefaultGame.json:1:39: DefaultMap: asset /Game/maps/arena not found: Content/maps/arena.json does not exist (there is Content/Maps/Arena.json; paths are case-sensitive)" },
		{ "DefaultMapOutside", MinimalEngine, R"({ "Type": "GameConfig", "DefaultMap": "/Game/../Config/DefaultGame" })", "Config/DefaultGame.json:1:39: DefaultMap: invalid path \"/Game/../Config/DefaultGame\": '..' segments are not allowed" },
		{ "DefaultInput", MinimalEngine, R"({ "Type": "GameConfig", "DefaultInput": "/Script/Engine.Actor" })", "Config/DefaultGame.json:1:41: DefaultInput: \"/Script/Engine.Actor\" is not a content path" },
		{ "NotJson", MinimalEngine, R"({ "Type": "GameConfig" )", "Config/DefaultGame.json:1:1: unterminated object" },
	};
	for (const FCase& Case : Cases)
	{
		const FString Dir = MakeProject(Case.Name, Case.Engine, Case.Game);
		FString Error;
		EXPECT_FALSE(FConfigLoader::LoadProjectConfig(Dir, Error)) << Case.Name;
		// Some expected texts leave out the end of the message, such as the list of accepted
		// verbosities, so only the start is compared.
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
	// LogVerbosity and LogCategory both name the log section and fail, and none of the failed
	// loads may have moved LogTemp from its usual level.
	EXPECT_EQ(FLogSystem::FindCategory("LogTemp")->GetVerbosity(), ELogVerbosity::Log) << "a bad file changes nothing";
}

TEST_F(ProjectConfig, InputMappingsKeepTheirOrderAndEveryProjectStartsFromItsOwn)
{
	// GrabLeft is listed twice with different keys, and both entries must survive in this order.
	// The trigger is a button bound to an axis, with a negative scale to show that the sign is
	// kept.
	const FString Dir = MakeProject("Input", R"({ "Type": "EngineConfig", "Input": {
		"ActionMappings": [ { "ActionName": "GrabLeft", "Key": "MotionController_Left_Grip1" },
		                    { "ActionName": "GrabLeft", "Key": "MotionController_Left_Shoulder" },
		                    { "ActionName": "GrabLeftTouchHint", "Key": "OculusTouch_Left_Thumbstick" } ],
		"AxisMappings": [ { "AxisName": "TeleportLeft_Y", "Key": "MotionController_Left_Thumbstick_Y" },
		                  { "AxisName": "Move", "Key": "MotionController_Left_Trigger", "Scale": -0.5 } ] } })", R"({ "Type": "GameConfig" })");
	FString Error;
	ASSERT_TRUE(FConfigLoader::LoadProjectConfig(Dir, Error)) << *Error;
	// The same settings object is read after each of the three loads in this test, so its contents
	// show what each load replaced or left alone.
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	ASSERT_EQ(Settings->ActionMappings.Num(), 3);
	EXPECT_EQ(Settings->ActionMappings[1].ActionName, FName("GrabLeft")) << "an action may have several keys";
	EXPECT_EQ(Settings->ActionMappings[1].Key, FKey("MotionController_Left_Shoulder"));
	EXPECT_EQ(Settings->ActionMappings[2].Key, FKey("OculusTouch_Left_Thumbstick")) << "a touch sensor is a button";
	ASSERT_EQ(Settings->AxisMappings.Num(), 2);
	EXPECT_FLOAT_EQ(Settings->AxisMappings[0].Scale, 1.f) << "the scale defaults to 1";
	EXPECT_EQ(Settings->AxisMappings[1].Key, FKey("MotionController_Left_Trigger")) << "a button may feed an axis";
	EXPECT_FLOAT_EQ(Settings->AxisMappings[1].Scale, -0.5f);

	// The only mapping has no "Key", which makes the whole file fail. The three actions of the
	// previous project must then still be there.
	const FString Bad = MakeProject("InputBad", R"({ "Type": "EngineConfig", "Input": { "AxisMappings": [ { "AxisName": "Move" } ] } })", R"({ "Type": "GameConfig" })");
	EXPECT_FALSE(FConfigLoader::LoadProjectConfig(Bad, Error));
	EXPECT_EQ(Settings->ActionMappings.Num(), 3) << "a bad file changes nothing";

	// A good file without an "Input" section counts as a project with no mappings, unlike the
	// failed load before it, so both lists become empty.
	ASSERT_TRUE(FConfigLoader::LoadProjectConfig(MakeProject("InputNone", MinimalEngine, R"({ "Type": "GameConfig" })"), Error)) << *Error;
	EXPECT_EQ(Settings->ActionMappings.Num(), 0) << "a project without mappings keeps none of an earlier one";
	EXPECT_EQ(Settings->AxisMappings.Num(), 0);
}

TEST_F(ProjectConfig, BadInputMappingsGiveTheirPosition)
{
	struct FCase
	{
		const char* Name;
		const char* Input;
		// The message from the line number on; the loop puts the file name in front.
		const char* Expected;
	};
	// Each "Input" section is the second line of its file.
	const FCase Cases[] = {
		{ "NotList", R"({ "ActionMappings": {} })", "2:21: Input.ActionMappings: expected an array of action mappings, found an object" },
		{ "EntryKey", R"({ "ActionMappings": [ { "Action": "Grab", "Key": "MotionController_Left_Grip1" } ] })", "2:25: unknown key \"Action\" in an action mapping (keys: ActionName, Key)" },
		{ "NoKey", R"({ "ActionMappings": [ { "ActionName": "Grab" } ] })", "2:23: Input.ActionMappings[0]: missing key \"Key\"" },
		{ "NoName", R"({ "AxisMappings": [ { "AxisName": "", "Key": "MotionController_Left_Thumbstick_X" } ] })", "2:35: Input.AxisMappings[0].AxisName: expected the name of an axis, found \"\"" },
		{ "UnknownKey", R"({ "ActionMappings": [ { "ActionName": "Grab", "Key": "MotionController_Left_Grip3" } ] })", "2:54: Input.ActionMappings[0].Key: unknown key \"MotionController_Left_Grip3\"" },
		{ "ActionOnAxis", R"({ "ActionMappings": [ { "ActionName": "Grab", "Key": "MotionController_Left_Grip1Axis" } ] })", "2:54: Input.ActionMappings[0].Key: MotionController_Left_Grip1Axis is an axis: it is never pressed, so it cannot raise an action" },
		{ "Scale", R"({ "AxisMappings": [ { "AxisName": "Move", "Key": "MotionController_Left_Thumbstick_X", "Scale": "x" } ] })", "2:97: Input.AxisMappings[0].Scale: expected a number, found a string" },
		{ "Repeated", "{ \"AxisMappings\": [ { \"AxisName\": \"Move\", \"Key\": \"MotionController_Left_Thumbstick_X\" },\n  { \"AxisName\": \"move\", \"Key\": \"MotionController_Left_Thumbstick_X\", \"Scale\": 2 } ] }",
			"3:3: Input.AxisMappings[1]: Move is mapped to MotionController_Left_Thumbstick_X already, at Config/DefaultEngine.json:2:21" },
	};
	for (const FCase& Case : Cases)
	{
		const FString Dir = MakeProject(std::string("Input") + Case.Name, std::string("{ \"Type\": \"EngineConfig\", \"Input\":\n") + Case.Input + " }", R"({ "Type": "GameConfig" })");
		FString Error;
		EXPECT_FALSE(FConfigLoader::LoadProjectConfig(Dir, Error)) << Case.Name;
		const FString Expected = FString("Config/DefaultEngine.json:") + Case.Expected;
		EXPECT_TRUE(Error.StartsWith(Expected, ESearchCase::CaseSensitive)) << Case.Name << "\n  gave: " << *Error << "\n  want: " << *Expected;
	}
}

// Start-up is tried with three projects that fail at successive stages, then with the shared one.
// The failures come first because the checks for missing hooks need a module that has not started.
TEST_F(ProjectConfig, StartupOpensTheProjectAndInstallsTheHooks)
{
	FString Error;
	EXPECT_FALSE(FContentModule::Startup(FString(FContentTestProject::Get().GetRoot() + "/NoSuchProject"), Error));
	EXPECT_TRUE(Error.Contains("is not a folder")) << *Error;

	// Only a file below Config/ is written, so the project folder exists but has no Content/
	// folder beside it.
	FContentTestProject::Get().WriteFile("HalfProject/Config/DefaultEngine.json", MinimalEngine);
	EXPECT_FALSE(FContentModule::Startup(FString(FContentTestProject::Get().GetRoot() + "/HalfProject"), Error));
	EXPECT_TRUE(Error.EndsWith("has no Content/ folder", ESearchCase::CaseSensitive)) << *Error;

	// The folders of this project are complete, so start-up gets as far as reading the
	// configuration and fails on the number given as the map.
	const FString Broken = MakeProject("BrokenStart", MinimalEngine, R"({ "Type": "GameConfig", "DefaultMap": 3 })");
	EXPECT_FALSE(FContentModule::Startup(Broken, Error));
	EXPECT_TRUE(Error.StartsWith("Config/DefaultGame.json:1:39: DefaultMap: expected an asset path, found a number", ESearchCase::CaseSensitive)) << *Error;
	EXPECT_FALSE(FContentModule::IsStarted()) << "a failed start-up leaves nothing installed";
	// A hook converts to true when a function is bound to it. After a failed start both must be
	// empty, or the engine would call into content that was never opened.
	EXPECT_FALSE(FEngineContentHooks::LoadMap);
	EXPECT_FALSE(FCoreUObjectDelegates::LoadAsset);

	ASSERT_TRUE(FContentModule::Startup(FString(FContentTestProject::Get().GetRoot()), Error)) << *Error;
	EXPECT_TRUE(FContentModule::IsStarted());
	// The hook is tested before it is called, so a missing one fails the check instead of calling
	// an empty function.
	EXPECT_TRUE(FEngineContentHooks::MapExists && FEngineContentHooks::MapExists("/Game/Maps/Town"));
	EXPECT_EQ(UGameMapsSettings::Get()->GameDefaultMap, FString("/Game/Maps/Town")) << "start-up reads the configuration";
	// Loads by path alone, without the test project's own loading helper.
	EXPECT_NE(LoadClass<UObject>(nullptr, "/Game/Classes/BP_Owner"), nullptr);
}
