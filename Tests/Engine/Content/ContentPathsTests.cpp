#include "ContentTestProject.h"
#include "Paths/ContentPath.h"
#include "Paths/ProjectPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	FProjectPaths OpenProject()
	{
		TJsonResult<FProjectPaths> Paths = FProjectPaths::Open(FContentTestProject::Get().GetRoot());
		EXPECT_TRUE(Paths.IsOk()) << Paths.GetError();
		return MoveTemp(Paths).GetValue();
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
	const FCase Cases[] = {
		{ "/Game/D/A", "D/A.json", "/Game/D/A.A" },
		{ "/Game/D/A.A", "D/A.json", "/Game/D/A.A" },
		{ "/Game/D/A.A_C", "D/A.json", "/Game/D/A.A_C" },
		{ "/Game/A", "A.json", "/Game/A.A" },
		{ "/Game/Deep/er-Folder/Some_Asset", "Deep/er-Folder/Some_Asset.json", "/Game/Deep/er-Folder/Some_Asset.Some_Asset" },
	};
	for (const FCase& Case : Cases)
	{
		const TJsonResult<FContentPath> Path = FContentPath::Parse(Case.Path);
		ASSERT_TRUE(Path.IsOk()) << Case.Path << ": " << Path.GetError();
		EXPECT_TRUE(Path.GetValue().IsAsset());
		EXPECT_EQ(Path.GetValue().GetRelativeFile(), Case.File) << Case.Path;
		EXPECT_EQ(Path.GetValue().GetObjectPath(), Case.Object) << Case.Path;
	}
	const TJsonResult<FContentPath> Native = FContentPath::Parse("/Script/Engine.Actor");
	ASSERT_TRUE(Native.IsOk());
	EXPECT_TRUE(Native.GetValue().IsNativeType());
	EXPECT_EQ(Native.GetValue().GetRelativeFile(), "");
}

TEST(ContentPaths, PathsThatCouldLeaveTheRootAreRejected)
{
	struct FCase
	{
		const char* Path;
		const char* Expected;
	};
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
	};
	for (const FCase& Case : Cases)
	{
		const TJsonResult<FContentPath> Path = FContentPath::Parse(Case.Path);
		EXPECT_FALSE(Path.IsOk()) << Case.Path;
		EXPECT_TRUE(Path.GetError().starts_with(Case.Expected)) << Case.Path << "\n  gave: " << Path.GetError() << "\n  want: " << Case.Expected;
	}
}

TEST(ContentPaths, TheProjectResolvesExistingFilesAndNamesThemFromItsRoot)
{
	const FProjectPaths Paths = OpenProject();
	const TJsonResult<FContentFile> Map = Paths.ResolveAsset("/Game/Maps/Town");
	ASSERT_TRUE(Map.IsOk()) << Map.GetError();
	EXPECT_EQ(Map.GetValue().DisplayName, "Content/Maps/Town.json");
	EXPECT_TRUE(std::filesystem::is_regular_file(Map.GetValue().FilePath));

	const TJsonResult<FContentFile> Config = Paths.ResolveConfig("DefaultGame");
	ASSERT_TRUE(Config.IsOk()) << Config.GetError();
	EXPECT_EQ(Config.GetValue().DisplayName, "Config/DefaultGame.json");
	EXPECT_EQ(Paths.ResolveConfig("DefaultGame.json").GetValue().RealPath, Config.GetValue().RealPath);

	struct FCase
	{
		const char* Path;
		const char* Expected;
	};
	const FCase Misses[] = {
		{ "/Game/Maps/Nowhere", "asset /Game/Maps/Nowhere not found: Content/Maps/Nowhere.json does not exist" },
		{ "/Game/maps/town", "asset /Game/maps/town not found: Content/maps/town.json does not exist (there is Content/Maps/Town.json; paths are case-sensitive)" },
		{ "/Script/Engine.Actor", "\"/Script/Engine.Actor\" names a native type, not a content file" },
	};
	for (const FCase& Case : Misses)
	{
		const TJsonResult<FContentFile> File = Paths.ResolveAsset(Case.Path);
		EXPECT_FALSE(File.IsOk()) << Case.Path;
		EXPECT_EQ(File.GetError(), Case.Expected);
	}
	for (const char* Name : { "../Content/Maps/Town", "/etc/passwd", "Sub//File", "Bad\\Name" })
	{
		const TJsonResult<FContentFile> File = Paths.ResolveConfig(Name);
		EXPECT_FALSE(File.IsOk()) << Name;
		EXPECT_TRUE(File.GetError().starts_with("invalid config file name")) << File.GetError();
	}
}

TEST(ContentPaths, LinksLeadingOutOfTheRootAreRefused)
{
	FContentTestProject& Project = FContentTestProject::Get();
	namespace fs = std::filesystem;
	const fs::path Root(Project.GetRoot());
	Project.WriteFile("Outside/Secret.json", R"({ "Type": "Map" })");
	fs::create_directories(Root / "Content" / "Links");
	std::error_code Code;
	fs::remove(Root / "Content" / "Links" / "Secret.json", Code);
	fs::remove(Root / "Content" / "Links" / "Folder", Code);
	fs::remove(Root / "Content" / "Links" / "Inside.json", Code);
	fs::remove(Root / "Content" / "Links" / "Dangling.json", Code);
	fs::create_symlink(Root / "Outside" / "Secret.json", Root / "Content" / "Links" / "Secret.json");
	fs::create_directory_symlink(Root / "Outside", Root / "Content" / "Links" / "Folder");
	fs::create_symlink(Root / "Content" / "Maps" / "Town.json", Root / "Content" / "Links" / "Inside.json");
	fs::create_symlink(Root / "Content" / "Links" / "Missing.json", Root / "Content" / "Links" / "Dangling.json");

	const FProjectPaths Paths = OpenProject();
	const TJsonResult<FContentFile> File = Paths.ResolveAsset("/Game/Links/Secret");
	EXPECT_FALSE(File.IsOk());
	EXPECT_TRUE(File.GetError().starts_with("asset /Game/Links/Secret leads outside Content/: Content/Links/Secret.json is a symbolic link")) << File.GetError();
	const TJsonResult<FContentFile> Below = Paths.ResolveAsset("/Game/Links/Folder/Secret");
	EXPECT_FALSE(Below.IsOk());
	EXPECT_TRUE(Below.GetError().starts_with("asset /Game/Links/Folder/Secret leads outside Content/")) << Below.GetError();
	const TJsonResult<FContentFile> Dangling = Paths.ResolveAsset("/Game/Links/Dangling");
	EXPECT_EQ(Dangling.GetError(), "asset /Game/Links/Dangling not found: Content/Links/Dangling.json is a symbolic link to nothing");

	const TJsonResult<FContentFile> Inside = Paths.ResolveAsset("/Game/Links/Inside");
	ASSERT_TRUE(Inside.IsOk()) << "a link that stays inside is fine: " << Inside.GetError();
	EXPECT_EQ(Inside.GetValue().RealPath, Paths.ResolveAsset("/Game/Maps/Town").GetValue().RealPath) << "one file, one cache entry";
}

TEST(ContentPaths, AProjectNeedsBothFolders)
{
	FContentTestProject& Project = FContentTestProject::Get();
	Project.WriteFile("OnlyConfig/Config/DefaultGame.json", "{}");
	const TJsonResult<FProjectPaths> Half = FProjectPaths::Open(Project.GetRoot() + "/OnlyConfig");
	EXPECT_FALSE(Half.IsOk());
	EXPECT_TRUE(Half.GetError().ends_with("has no Content/ folder")) << Half.GetError();
	EXPECT_FALSE(FProjectPaths::Open(Project.GetRoot() + "/Missing").IsOk());
	EXPECT_FALSE(FProjectPaths::Open("").IsOk());
}
