// content_fuzz: libFuzzer's program for the content loader. Each input is the text of one content file, used as the
// kind its "Type" names: the two configuration files are read as the project's configuration (and the project's own
// put back after one that loads); every other file loads as an asset of a project that holds this repository's
// Config/ and Content/ and the content tests' project, a map is then loaded into a world of its own, and an input
// session played. The reflected types and the project are set up once, before the first input.
//
// Beyond crashes, hangs and sanitizer reports, a refused file whose error does not name a file (and, for errors
// found in a file, its line and column) is a fault: it aborts the run so that libFuzzer keeps the input.

#include "Assets/AssetLoader.h"
#include "Config/ConfigLoader.h"
#include "ContentModule.h"
#include "Engine/World.h"
#include "Input/InputSessionData.h"
#include "InputSessionPlayer.h"
#include "Json/JsonReader.h"
#include "Json/JsonValue.h"
#include "LaunchEngineLoop.h"
#include "Logging/LogMacros.h"
#include "Maps/MapData.h"
#include "Maps/MapLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	/** The fuzzing project: a temporary copy, so that inputs can be written into it. */
	fs::path GRoot;
	/** The project's own configuration files, put back after an input that replaced one. */
	std::string GEngineConfig;
	std::string GGameConfig;
	/** Inputs seen; each asset input gets a file of its own, since loaded files stay cached by file. */
	uint64_t GInputs = 0;

	std::string ReadText(const fs::path& Path)
	{
		std::ifstream In(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
	}

	void WriteText(const fs::path& Path, std::string_view Text)
	{
		std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
		Out.write(Text.data(), static_cast<std::streamsize>(Text.size()));
	}

	[[noreturn]] void Fail(const char* What, const FString& Detail)
	{
		std::fprintf(stderr, "content_fuzz: %s: %s\n", What, *Detail);
		std::abort();
	}

	/** A refusal names the file it found the fault in, and the place within it when it is a file's fault. */
	void CheckErrorForm(const FString& Error)
	{
		// "Content/X.json:3:17: ...", "Config/DefaultEngine.json:1:1: ...", or a message about a whole file or a
		// path that names it ("/Game/Fuzz/F1 is a Sound asset (Content/Fuzz/F1.json), not a map").
		static const std::regex Located(R"(^(Content|Config)/[^:]+\.json:\d+:\d+: .+)");
		static const std::regex AboutFile(R"(.*\b(Content|Config)/[^ :]+\.json\b.*)");
		const std::string Text = Error.ToStdString();
		if (Text.empty() || (!std::regex_match(Text, Located) && !std::regex_match(Text, AboutFile)))
		{
			Fail("an error without its file:line:col", Error);
		}
	}

	/** The "Type" of a document that parses, else empty. */
	std::string TypeOf(std::string_view Text)
	{
		const TJsonResult<FJsonValue> Document = FJsonReader::Read(Text, "input");
		if (!Document || !Document.GetValue().IsObject())
		{
			return std::string();
		}
		const FJsonValue* Type = Document.GetValue().Find("Type");
		return Type && Type->IsString() ? std::string(Type->AsString()) : std::string();
	}

	/** Reads the project's configuration again from its own files. */
	void RestoreConfig()
	{
		WriteText(GRoot / "Config" / "DefaultEngine.json", GEngineConfig);
		WriteText(GRoot / "Config" / "DefaultGame.json", GGameConfig);
		FString Error;
		if (!FConfigLoader::LoadProjectConfig(FString(GRoot.string()), Error))
		{
			Fail("the project's own configuration no longer loads", Error);
		}
	}

	void FuzzConfig(std::string_view Text, bool bEngine)
	{
		WriteText(GRoot / "Config" / (bEngine ? "DefaultEngine.json" : "DefaultGame.json"), Text);
		const FProjectPaths& Paths = *FAssetLoader::Get().GetProject();
		FString Error;
		const bool bLoaded = bEngine ? FConfigLoader::LoadEngineConfig(Paths, Error) : FConfigLoader::LoadGameConfig(Paths, Error);
		if (!bLoaded)
		{
			CheckErrorForm(Error);
		}
		RestoreConfig();
	}

	void FuzzAsset(std::string_view Text)
	{
		const std::string Name = "F" + std::to_string(GInputs);
		WriteText(GRoot / "Content" / "Fuzz" / (Name + ".json"), Text);
		const FString Path = FString("/Game/Fuzz/" + Name);
		FString Error;
		const FLoadedAsset* Asset = FAssetLoader::Get().Load(Path, Error);
		if (!Asset)
		{
			CheckErrorForm(Error);
			return;
		}
		if (Asset->GetData<FMapData>())
		{
			UWorld* World = UWorld::CreateWorld(FName(FString("Fuzz_") + Name.c_str()), 1);
			if (!FMapLoader::LoadMap(World, Path, Error))
			{
				CheckErrorForm(Error);
			}
			World->DestroyWorld(EEndPlayReason::Quit);
		}
		else if (const FInputSessionData* Session = Asset->GetData<FInputSessionData>())
		{
			if (!FInputSessionPlayer::Get().Play(Session->Session, Error))
			{
				Fail("a loaded input session does not play", Error);
			}
			FInputSessionPlayer::Get().Stop();
		}
	}

	/** Copies every file of From below To that To does not hold yet. */
	void CopyMissing(const fs::path& From, const fs::path& To)
	{
		fs::create_directories(To);
		fs::copy(From, To, fs::copy_options::recursive | fs::copy_options::skip_existing);
	}
}

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
	FLogSystem::SetConsoleEnabled(false);
	static FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit(TEXT("Cindermarrow")))
	{
		Fail("start-up", "the game module is missing");
	}
	GRoot = fs::temp_directory_path() / ("cindermarrow-fuzz-" + std::to_string(::getpid()));
	std::error_code Code;
	fs::remove_all(GRoot, Code);
	const fs::path Source(CM_PROJECT_DIR);
	CopyMissing(Source / "Config", GRoot / "Config");
	CopyMissing(Source / "Content", GRoot / "Content");
	CopyMissing(Source / "Tests" / "Content" / "Project" / "Content", GRoot / "Content");
	fs::create_directories(GRoot / "Content" / "Fuzz");
	GEngineConfig = ReadText(GRoot / "Config" / "DefaultEngine.json");
	GGameConfig = ReadText(GRoot / "Config" / "DefaultGame.json");
	FString Error;
	if (!FContentModule::Startup(FString(GRoot.string()), Error))
	{
		Fail("start-up", Error);
	}
	std::atexit([] {
		std::error_code Ignored;
		fs::remove_all(GRoot, Ignored);
	});
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	++GInputs;
	const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
	const std::string Type = TypeOf(Text);
	if (Type == "EngineConfig" || Type == "GameConfig")
	{
		FuzzConfig(Text, Type == "EngineConfig");
	}
	else
	{
		FuzzAsset(Text);
	}
	return 0;
}
