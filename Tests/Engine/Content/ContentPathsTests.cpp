/*
 * Checks how content paths and config names turn into files of a project, and which of them are
 * refused with what message. FContentPath::Parse is tried on text alone, without a project.
 * FProjectPaths::Open takes a root folder, and its OpenAsset and OpenConfig then fill an
 * FContentFile, whose ReadDocument gives the parsed JSON. The tests share one project folder on
 * disk that lives as long as the process, so files and links written by one test are still there
 * for the next.
 */
#include "ContentTestProject.h"
#include "Json/JsonValue.h"
#include "Paths/ContentPath.h"
#include "Paths/ProjectPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace
{
	// Records a failure with EXPECT, because ASSERT returns without a value and does not compile
	// in a function that returns one. When the project does not open, the test goes on with the
	// paths as Open left them.
	FProjectPaths OpenProject()
	{
		FProjectPaths Paths;
		FString Error;
		EXPECT_TRUE(FProjectPaths::Open(FString(FContentTestProject::Get().GetRoot()), Paths, Error)) << *Error;
		return Paths;
	}

	/** The error of opening an asset path; empty when it opens. */
	FString OpenAssetError(const FProjectPaths& Paths, const FString& Path)
	{
		FContentFile File;
		FString Error;
		const bool bOpened = Paths.OpenAsset(Path, File, Error);
		// Holds both ways: a failed open must give a message and a successful one must leave Error
		// empty. Callers can therefore compare the returned text alone and still learn whether the
		// file opened.
		EXPECT_EQ(bOpened, Error.IsEmpty()) << *Path;
		return Error;
	}
}

TEST(ContentPaths, AssetPathsNameOneFileBelowTheContentRoot)
{
	struct FCase
	{
		const char* Path;
		const char* File;
		const char* Object;
	};
	// The three spellings of /Game/D/A lead to the same D/A.json. Leaving out the object name
	// gives A.A, the asset's own name, while A_C is kept in the object path and does not change
	// the file.
	const FCase Cases[] = {
		{ "/Game/D/A", "D/A.json", "/Game/D/A.A" },
		{ "/Game/D/A.A", "D/A.json", "/Game/D/A.A" },
		{ "/Game/D/A.A_C", "D/A.json", "/Game/D/A.A_C" },
		{ "/Game/A", "A.json", "/Game/A.A" },
		{ "/Game/Deep/er-Folder/Some_Asset", "Deep/er-Folder/Some_Asset.json", "/Game/Deep/er-Folder/Some_Asset.Some_Asset" },
	};
	for (const FCase& Case : Cases)
	{
		FContentPath Path;
		FString Error;
		ASSERT_TRUE(FContentPath::Parse(Case.Path, Path, Error)) << Case.Path << ": " << *Error;
		EXPECT_TRUE(Path.IsAsset());
		EXPECT_EQ(Path.GetRelativeFile(), FString(Case.File)) << Case.Path;
		EXPECT_EQ(Path.GetObjectPath(), FString(Case.Object)) << Case.Path;
	}
	FContentPath Native;
	FString Error;
	ASSERT_TRUE(FContentPath::Parse("/Script/Engine.Actor", Native, Error));
	EXPECT_TRUE(Native.IsNativeType());
	EXPECT_EQ(Native.GetRelativeFile(), FString(""));
}

TEST(ContentPaths, PathsThatCouldLeaveTheRootAreRejected)
{
	struct FCase
	{
		std::string Path;
		std::string Expected;
	};
	// Parse has to refuse these by their text, whether or not such a file exists. The last path
	// has 307 characters: 6 for /Game/, 300 times x and the final slash. Its message quotes the
	// first 200, which are the 6 and 194 of the x.
	const FCase Cases[] = {
		{ "/Game/../Config/DefaultGame", "invalid path \"/Game/../Config/DefaultGame\": '..' segments are not allowed" },
		{ "/Game/D/./A", "invalid path \"/Game/D/./A\": '.' segments are not allowed" },
		{ "/Game/D//A", "invalid path \"/Game/D//A\": empty segment (\"//\")" },
		{ "/Game/D/", "invalid path \"/Game/D/\": no asset name after the last '/'" },
		{ "/Game/D\\A", "invalid path \"/Game/D\\\\A\": holds a backslash (folders are separated by '/')" },
		{ "/etc/passwd", "invalid path \"/etc/passwd\": content paths start with /Game/ (content files) or /Script/ (native types)" },
		{ "Game/D/A", "invalid path \"Game/D/A\": content paths start with /Game/" },
		{ "", "invalid path \"\": empty" },
		{ "/Game/D/A.json", "invalid path \"/Game/D/A.json\": content paths leave out the \".json\" extension" },
		{ "/Game/D/A.B", "invalid path \"/Game/D/A.B\": object name \"B\" is not the asset's own" },
		{ "/Game/D/A.A.A", "invalid path \"/Game/D/A.A.A\": object name \"A.A\" holds '.'" },
		{ "/Game/D:E/A", "invalid path \"/Game/D:E/A\": folder \"D:E\" holds ':'" },
		{ "/Game/D/A\tB", "invalid path \"/Game/D/A\\tB\": holds a control character" },
		{ "/Script/Engine", "invalid path \"/Script/Engine\": a native type path is /Script/<Module>.<Type>" },
		{ "/Script/En/gine.Actor", "invalid path \"/Script/En/gine.Actor\": a native module name has no folders" },
		// A message quotes a long path only in part.
		{ "/Game/" + std::string(300, 'x') + "/", "invalid path \"/Game/" + std::string(194, 'x') + "\"...: no asset name after the last '/'" },
	};
	for (const FCase& Case : Cases)
	{
		FContentPath Path;
		FString Error;
		EXPECT_FALSE(FContentPath::Parse(FString(Case.Path), Path, Error)) << Case.Path;
		EXPECT_TRUE(Error.StartsWith(FString(Case.Expected), ESearchCase::CaseSensitive)) << Case.Path << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}
}

TEST(ContentPaths, TheProjectResolvesExistingFilesAndNamesThemFromItsRoot)
{
	const FProjectPaths Paths = OpenProject();
	FContentFile Map;
	FString Error;
	ASSERT_TRUE(Paths.OpenAsset("/Game/Maps/Town", Map, Error)) << *Error;
	EXPECT_EQ(Map.DisplayName, FString("Content/Maps/Town.json"));
	std::shared_ptr<const FJsonValue> Document;
	ASSERT_TRUE(Map.ReadDocument(Document, Error)) << *Error;
	EXPECT_EQ(Document->Find("Type")->AsString(), "Map") << "the opened file is read from its descriptor";

	FContentFile Config;
	ASSERT_TRUE(Paths.OpenConfig("DefaultGame", Config, Error)) << *Error;
	EXPECT_EQ(Config.DisplayName, FString("Config/DefaultGame.json"));
	FContentFile SameConfig;
	ASSERT_TRUE(Paths.OpenConfig("DefaultGame.json", SameConfig, Error)) << *Error;
	EXPECT_EQ(SameConfig.Key, Config.Key);

	struct FCase
	{
		const char* Path;
		const char* Expected;
	};
	const FCase Misses[] = {
		{ "/Game/Maps/Nowhere", "asset /Game/Maps/Nowhere not found: Content/Maps/Nowhere.json does not exist" },
		{ "/Game/maps/town", "asset /Game/maps/town not found: Content/maps/town.json does not exist (there is Content/Maps/Town.json; paths are case-sensitive)" },
		{ "/Script/Engine.Actor", "\"/Script/Engine.Actor\" names a native type, not a content file" },
		{ "/Game/Maps", "asset /Game/Maps: Content/Maps.json is not a file" },
	};
	// Creating the parent folders of Inside.json makes Content/Maps.json a folder, which is what
	// the /Game/Maps case needs: the name exists, yet it is no file. It must be written before the
	// loop below opens that path.
	FContentTestProject::Get().WriteFile("Content/Maps.json/Inside.json", "{}");
	for (const FCase& Case : Misses)
	{
		EXPECT_EQ(OpenAssetError(Paths, Case.Path), FString(Case.Expected));
	}
	// The first name would lead from Config/ to Content/Maps/Town.json, which exists, so the
	// refusal has to come from the name and not from a failed lookup.
	for (const char* Name : { "../Content/Maps/Town", "/etc/passwd", "Sub//File", "Bad\\Name" })
	{
		FContentFile File;
		EXPECT_FALSE(Paths.OpenConfig(Name, File, Error)) << Name;
		EXPECT_TRUE(Error.StartsWith("invalid config file name")) << *Error;
	}
}

TEST(ContentPaths, LinksLeadingOutOfTheRootAreRefused)
{
	FContentTestProject& Project = FContentTestProject::Get();
	namespace fs = std::filesystem;
	const fs::path Root(Project.GetRoot());
	const fs::path Links = Root / "Content" / "Links";
	Project.WriteFile("Outside/Secret.json", R"({ "Type": "Map" })");
	fs::create_directories(Links);
	std::error_code Code;
	// Clears what an earlier run of this test in the same process left behind, as create_symlink
	// and mkfifo fail on a name that exists. Swapped.json ends as a link to Secret.json, and
	// writing through it would overwrite the file outside. fs::remove deletes a link itself, not
	// its target.
	for (const char* Name : { "Secret.json", "Folder", "Inside.json", "Dangling.json", "Climb.json", "Pipe.json", "Swapped.json" })
	{
		fs::remove(Links / Name, Code);
	}
	fs::create_symlink(Root / "Outside" / "Secret.json", Links / "Secret.json");
	fs::create_directory_symlink(Root / "Outside", Links / "Folder");
	fs::create_symlink(Root / "Content" / "Maps" / "Town.json", Links / "Inside.json");
	fs::create_symlink(Links / "Missing.json", Links / "Dangling.json");
	// A relative target is resolved from the folder of the link, so the two steps up from
	// Content/Links reach the project root and then Outside/Secret.json.
	fs::create_symlink("../../Outside/Secret.json", Links / "Climb.json");
	ASSERT_EQ(::mkfifo((Links / "Pipe.json").c_str(), 0600), 0);

	const FProjectPaths Paths = OpenProject();
	struct FCase
	{
		const char* Path;
		const char* Expected;
	};
	const FCase Refused[] = {
		{ "/Game/Links/Secret", "asset /Game/Links/Secret leads outside Content/: Content/Links/Secret.json is a symbolic link" },
		{ "/Game/Links/Folder/Secret", "asset /Game/Links/Folder/Secret leads outside Content/" },
		{ "/Game/Links/Climb", "asset /Game/Links/Climb leads outside Content/: Content/Links/Climb.json is a symbolic link" },
		{ "/Game/Links/Dangling", "asset /Game/Links/Dangling not found: Content/Links/Dangling.json is a symbolic link to nothing" },
		// Opened without waiting for a writer, and refused.
		{ "/Game/Links/Pipe", "asset /Game/Links/Pipe: Content/Links/Pipe.json is not a file" },
	};
	for (const FCase& Case : Refused)
	{
		const FString Error = OpenAssetError(Paths, Case.Path);
		EXPECT_TRUE(Error.StartsWith(Case.Expected, ESearchCase::CaseSensitive)) << Case.Path << "\n  gave: " << *Error << "\n  want: " << Case.Expected;
	}

	FContentFile Inside;
	FContentFile Town;
	FString Error;
	ASSERT_TRUE(Paths.OpenAsset("/Game/Links/Inside", Inside, Error)) << "a link that stays inside is fine: " << *Error;
	ASSERT_TRUE(Paths.OpenAsset("/Game/Maps/Town", Town, Error)) << *Error;
	EXPECT_EQ(Inside.Key, Town.Key) << "one file, one cache entry";

	// The file read is the file opened: a link put in its place afterwards leads nowhere.
	Project.WriteFile("Content/Links/Swapped.json", R"({ "Type": "Sound" })");
	FContentFile Swapped;
	ASSERT_TRUE(Paths.OpenAsset("/Game/Links/Swapped", Swapped, Error)) << *Error;
	// The swap must come after OpenAsset and before ReadDocument. The type then tells which file
	// was read: Sound is the one opened, Map would be Secret.json, reached by looking the name up
	// again.
	fs::remove(Links / "Swapped.json");
	fs::create_symlink(Root / "Outside" / "Secret.json", Links / "Swapped.json");
	std::shared_ptr<const FJsonValue> Document;
	ASSERT_TRUE(Swapped.ReadDocument(Document, Error)) << *Error;
	EXPECT_EQ(Document->Find("Type")->AsString(), "Sound");
}

TEST(ContentPaths, AProjectNeedsBothFolders)
{
	FContentTestProject& Project = FContentTestProject::Get();
	// Gives OnlyConfig a Config/ but no Content/, so the first Open below fails on the content
	// folder alone.
	Project.WriteFile("OnlyConfig/Config/DefaultGame.json", "{}");
	FProjectPaths Paths;
	FString Error;
	EXPECT_FALSE(FProjectPaths::Open(FString(Project.GetRoot() + "/OnlyConfig"), Paths, Error));
	EXPECT_TRUE(Error.EndsWith("has no Content/ folder")) << *Error;
	EXPECT_FALSE(FProjectPaths::Open(FString(Project.GetRoot() + "/Missing"), Paths, Error));
	EXPECT_FALSE(FProjectPaths::Open(FString(""), Paths, Error));
}
