#pragma once

// The project the content tests load from: a copy of Tests/Content/Project in a temporary folder, so tests can add
// small files of their own (and links that lead outside) without touching the source tree. Messages name files
// relative to the project root, so they read the same wherever the copy lives.

#include "Assets/AssetLoader.h"
#include "ContentModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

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
