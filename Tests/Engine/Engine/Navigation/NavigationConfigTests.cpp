// The "Navigation" section of the engine configuration: values and defaults, bad rows with their positions, and
// the engine configuration installing it for every later build (or nothing, when it is bad).

#include "AI/Navigation/RecastNavMesh.h"
#include "Config/ConfigLoader.h"
#include "Config/NavigationConfig.h"
#include "Engine/CollisionProfile.h"
#include "Json/JsonReader.h"
#include "Paths/ProjectPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
	class NavigationConfigTest : public ::testing::Test
	{
	protected:
		// The default build settings and the collision profiles are shared by the whole process,
		// so a loaded configuration would leak into later tests without these resets. The error
		// code overload of remove_all doesn't throw, and a test that made no project simply has
		// nothing to remove.
		void TearDown() override
		{
			ARecastNavMesh::SetDefaultBuildSettings(FNavMeshBuildSettings());
			UCollisionProfile::Get()->ResetToDefaults();
			std::error_code Code;
			std::filesystem::remove_all(ProjectRoot(), Code);
		}

		/** Reads a section written as JSON text; false with the error. */
		static bool ReadSection(const std::string& Text, FNavMeshBuildSettings& OutSettings, FString& OutError)
		{
			// The path is only a label for the error messages, which begin with it; no file is
			// opened. Syntax errors leave through OutError just as errors in the section do.
			TJsonResult<FJsonValue> Parsed = FJsonReader::Read(Text, "Config/DefaultEngine.json");
			if (!Parsed)
			{
				OutError = FString(Parsed.GetError());
				return false;
			}
			return FNavigationConfig::Read(Parsed.GetValue(), OutSettings, OutError);
		}

		static std::string ProjectRoot()
		{
			// The process id keeps test processes that run at the same time out of each other's
			// folder. Within one process the path stays the same, so TearDown finds what
			// MakeProject wrote.
			return (std::filesystem::temp_directory_path() / ("cindermarrow-navigation-config-" + std::to_string(::getpid()))).string();
		}
		/** A project of its own with that engine configuration. */
		static std::string MakeProject(const std::string& EngineConfig)
		{
			const std::filesystem::path Root = ProjectRoot();
			std::filesystem::create_directories(Root / "Config");
			std::filesystem::create_directories(Root / "Content");
			// The stream is a temporary that closes at the end of the statement, so the text is on
			// disk before the loader reads it. Truncating lets one test write several
			// configurations in turn.
			std::ofstream(Root / "Config" / "DefaultEngine.json", std::ios::binary | std::ios::trunc) << EngineConfig;
			return Root.string();
		}
		static bool LoadEngineConfig(const std::string& EngineConfig, FString& OutError)
		{
			FProjectPaths Paths;
			FString PathError;
			// Problems with opening the project go to PathError and fail the test here, so
			// OutError holds what the loader itself reported.
			const bool bOpened = FProjectPaths::Open(FString(MakeProject(EngineConfig)), Paths, PathError);
			EXPECT_TRUE(bOpened) << *PathError;
			return bOpened && FConfigLoader::LoadEngineConfig(Paths, OutError);
		}
	};
}

TEST_F(NavigationConfigTest, TheSectionSetsWhatItNamesAndKeepsTheDefaultsForTheRest)
{
	FNavMeshBuildSettings Settings;
	FString Error;
	// A step height of 0 is allowed, unlike a cell size of 0, and numbers may have a fraction.
	ASSERT_TRUE(ReadSection(R"({ "AgentRadius": 40, "AgentHeight": 180.5, "AgentMaxStepHeight": 0, "AgentMaxSlope": 30,
		"CellSize": 10, "CellHeight": 5 })", Settings, Error)) << *Error;
	FNavMeshBuildSettings Expected;
	Expected.AgentRadius = 40.f;
	Expected.AgentHeight = 180.5f;
	Expected.AgentMaxStepHeight = 0.f;
	Expected.AgentMaxSlope = 30.f;
	Expected.CellSize = 10.f;
	Expected.CellHeight = 5.f;
	EXPECT_EQ(Settings, Expected);

	// Settings still holds the values of the first read, so this also shows that a read starts
	// from the defaults and doesn't merge into what it was given.
	ASSERT_TRUE(ReadSection(R"({ "AgentRadius": 50 })", Settings, Error)) << *Error;
	Expected = FNavMeshBuildSettings();
	Expected.AgentRadius = 50.f;
	EXPECT_EQ(Settings, Expected);

	// The defaults are written out as numbers here, so changing one in the code means changing it
	// in this test too.
	const FNavMeshBuildSettings Defaults;
	EXPECT_EQ(Defaults.AgentRadius, 34.f);
	EXPECT_EQ(Defaults.AgentHeight, 144.f);
	EXPECT_EQ(Defaults.AgentMaxStepHeight, 35.f);
	EXPECT_EQ(Defaults.AgentMaxSlope, 44.f);
	EXPECT_EQ(Defaults.CellSize, 19.f);
	EXPECT_EQ(Defaults.CellHeight, 10.f);
	const TJsonResult<FJsonValue> Without = FJsonReader::Read(R"({ "Type": "EngineConfig" })", "Config/DefaultEngine.json");
	ASSERT_TRUE(Without);
	// This call takes the whole engine configuration and finds the section itself, where
	// ReadSection passes the section's value directly.
	ASSERT_TRUE(FNavigationConfig::ReadEngineConfig(Without.GetValue(), Settings, Error)) << *Error;
	EXPECT_EQ(Settings, Defaults) << "no section: the defaults";
}

TEST_F(NavigationConfigTest, BadRowsNameTheirFieldAndPosition)
{
	struct FCase
	{
		const char* Text;
		const char* Expected;
	};
	// Columns count from 1 and point at the value, or at the key when the key is unknown: in the
	// AgentRadius rows the value starts at column 18. 1e40 is above 0 but too large for a float.
	// The last two rows check fields against each other: a height of 20 is below 3 x 10, and a
	// cell height of 60 needs 180 while the default agent has 144, so the message names
	// AgentHeight at the position of CellHeight.
	const FCase Cases[] = {
		{ R"([])", "Config/DefaultEngine.json:1:1: Navigation: expected an object, found an array" },
		{ R"({ "AgentWidth": 40 })", "Config/DefaultEngine.json:1:3: unknown key \"AgentWidth\" in the navigation configuration (keys: AgentRadius, AgentHeight, AgentMaxStepHeight, AgentMaxSlope, CellSize, CellHeight)" },
		{ R"({ "AgentRadius": "34" })", "Config/DefaultEngine.json:1:18: Navigation.AgentRadius: expected a number, found a string" },
		{ R"({ "CellHeight": true })", "Config/DefaultEngine.json:1:17: Navigation.CellHeight: expected a number, found a boolean" },
		{ R"({ "AgentRadius": -1 })", "Config/DefaultEngine.json:1:18: Navigation.AgentRadius: expected a radius of 0 or more, found -1" },
		{ R"({ "AgentMaxStepHeight": -5 })", "Config/DefaultEngine.json:1:25: Navigation.AgentMaxStepHeight: expected a step height of 0 or more, found -5" },
		{ R"({ "CellSize": 0 })", "Config/DefaultEngine.json:1:15: Navigation.CellSize: expected a size above 0, found 0" },
		{ R"({ "CellHeight": 1e40 })", "Config/DefaultEngine.json:1:17: Navigation.CellHeight: expected a height above 0, found 1e40" },
		{ R"({ "AgentMaxSlope": 90 })", "Config/DefaultEngine.json:1:20: Navigation.AgentMaxSlope: expected an angle from 0 to below 90 degrees, found 90" },
		{ R"({ "AgentHeight": 20 })", "Config/DefaultEngine.json:1:18: Navigation.AgentHeight: the agent must be at least three cell heights tall (30.0), found 20.0" },
		{ R"({ "CellHeight": 60 })", "Config/DefaultEngine.json:1:17: Navigation.AgentHeight: the agent must be at least three cell heights tall (180.0), found 144.0" },
	};
	for (const FCase& Case : Cases)
	{
		FNavMeshBuildSettings Settings;
		FString Error;
		EXPECT_FALSE(ReadSection(Case.Text, Settings, Error)) << Case.Text;
		// The full text is compared, so rewording a message or adding a key to the list means
		// updating the table.
		EXPECT_STREQ(*Error, Case.Expected);
		EXPECT_EQ(Settings, FNavMeshBuildSettings()) << Case.Text << ": a bad section gives nothing of itself";
	}
}

TEST_F(NavigationConfigTest, TheEngineConfigurationInstallsTheSettingsOrNothing)
{
	FString Error;
	// The two fields differ from the defaults, which makes it visible below whether a later load
	// changed the installed settings.
	ASSERT_TRUE(LoadEngineConfig(R"({ "Type": "EngineConfig", "Navigation": { "AgentRadius": 42, "CellSize": 15 } })", Error)) << *Error;
	FNavMeshBuildSettings Expected;
	Expected.AgentRadius = 42.f;
	Expected.CellSize = 15.f;
	EXPECT_EQ(ARecastNavMesh::GetDefaultBuildSettings(), Expected);

	// The navigation section is valid here and the collision section is not. The radius must stay
	// 42 rather than become 10, so the settings may be installed only once the whole file has been
	// read.
	EXPECT_FALSE(LoadEngineConfig(R"({ "Type": "EngineConfig", "Navigation": { "AgentRadius": 10 },
		"Collision": { "Channels": [ { "Channel": 3 } ] } })", Error));
	EXPECT_TRUE(Error.StartsWith("Config/DefaultEngine.json:", ESearchCase::CaseSensitive)) << *Error;
	EXPECT_EQ(ARecastNavMesh::GetDefaultBuildSettings(), Expected) << "a bad file installs nothing of its navigation section";
	EXPECT_FALSE(LoadEngineConfig(R"({ "Type": "EngineConfig", "Navigation": { "AgentRadius": "wide" } })", Error));
	// The column counts from the start of the file's line, not from the start of the section.
	EXPECT_STREQ(*Error, "Config/DefaultEngine.json:1:58: Navigation.AgentRadius: expected a number, found a string");
	EXPECT_EQ(ARecastNavMesh::GetDefaultBuildSettings(), Expected);

	ASSERT_TRUE(LoadEngineConfig(R"({ "Type": "EngineConfig" })", Error)) << *Error;
	EXPECT_EQ(ARecastNavMesh::GetDefaultBuildSettings(), FNavMeshBuildSettings()) << "a file without the section restores the defaults";

	// The project's own file writes the defaults out.
	FProjectPaths Project;
	// CM_PROJECT_DIR is set by the build. The project's configuration and the defaults in the code
	// have to change together, or the comparison below fails.
	ASSERT_TRUE(FProjectPaths::Open(FString(CM_PROJECT_DIR), Project, Error)) << *Error;
	ASSERT_TRUE(FConfigLoader::LoadEngineConfig(Project, Error)) << *Error;
	EXPECT_EQ(ARecastNavMesh::GetDefaultBuildSettings(), FNavMeshBuildSettings());
}
