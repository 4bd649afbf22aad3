#pragma once

// The project the content tests load from: a copy of Tests/Content/Project in a temporary folder, so tests can add
// small files of their own (and links that lead outside) without touching the source tree. Messages name files
// relative to the project root, so they read the same wherever the copy lives.

#include "Assets/AssetLoader.h"
#include "ContentModule.h"
#include "CoreUObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

/** A content file that must not load: its name, its text, and the error after "Content/<Folder>/<Name>.json:". */
struct FBadContentFile
{
	const char* Name;
	const char* Json;
	const char* Expected;
};

class FContentTestProject
{
public:
	/** The shared project, created on first use. */
	static FContentTestProject& Get()
	{
		static FContentTestProject Project;
		return Project;
	}

	/** The project root folder. */
	const std::string& GetRoot() const { return Root; }

	/** Makes this project the loader's (another test may have started a different one). */
	void Activate()
	{
		const FProjectPaths* Current = FAssetLoader::Get().GetProject();
		if (FContentModule::IsStarted() && Current && Current->GetRootDir() == Root)
		{
			return;
		}
		FString Error;
		ASSERT_TRUE(FContentModule::Startup(FString(Root), Error)) << *Error;
	}

	/** Writes a file below the root ("Content/Bad/X.json"), creating its folders. */
	void WriteFile(const std::string& Relative, const std::string& Text) const
	{
		const std::filesystem::path Path = std::filesystem::path(Root) / Relative;
		std::filesystem::create_directories(Path.parent_path());
		std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
		Out << Text;
	}

	/** The object of the asset at Path, of T; null, failing the test with the loader's error, when it does not load. */
	template <typename T>
	static T* LoadAsset(const TCHAR* Path)
	{
		FString Error;
		UObject* Object = FAssetLoader::Get().LoadObject(FString(Path), T::StaticClass(), Error);
		EXPECT_NE(Object, nullptr) << *Error;
		return Cast<T>(Object);
	}

	/** Writes each file to Content/<Folder>/ and expects its load to fail with its error, at its file. */
	void ExpectLoadErrors(const std::string& Folder, std::initializer_list<FBadContentFile> Files) const
	{
		for (const FBadContentFile& File : Files)
		{
			WriteFile("Content/" + Folder + "/" + File.Name + ".json", File.Json);
			FString Error;
			EXPECT_EQ(FAssetLoader::Get().Load(FString("/Game/" + Folder + "/" + File.Name), Error), nullptr) << File.Name;
			const FString Expected = FString("Content/" + Folder + "/" + File.Name + ".json:") + File.Expected;
			EXPECT_TRUE(Error.StartsWith(Expected, ESearchCase::CaseSensitive)) << File.Name << "\n  gave: " << *Error << "\n  want: " << *Expected;
		}
	}

	~FContentTestProject()
	{
		std::error_code Code;
		std::filesystem::remove_all(Root, Code);
	}

private:
	FContentTestProject()
	{
		Root = (std::filesystem::temp_directory_path() / ("cindermarrow-content-tests-" + std::to_string(::getpid()))).string();
		std::error_code Code;
		std::filesystem::remove_all(Root, Code);
		std::filesystem::create_directories(Root);
		std::filesystem::copy(std::filesystem::path(CM_TEST_CONTENT_DIR) / "Project", Root, std::filesystem::copy_options::recursive);
	}

	std::string Root;
};
