// content_fuzz: libFuzzer's program for the content loader. Each input is the text of one content file, used as the
// kind its "Type" names: the two configuration files are read as the project's configuration (and the project's own
// put back after one that loads); every other file loads as an asset of a project that holds this repository's
// Config/ and Content/ and the content tests' project, a map is then loaded into a world of its own, and an input
// session played. The reflected types and the project are set up once, before the first input.
//
// Beyond crashes, hangs and sanitizer reports, a refused file whose error names no file of the project is a fault:
// it aborts the run so that libFuzzer keeps the input. (Whether an error found inside a file gives its line and
// column is not told apart from a message about the whole file; the content tests check the located form.)
//
// With CONTENT_FUZZ_TRACE set, each input prints one line on stderr after libFuzzer's "Running: <file>": "json:ok"
// or "json:refused", then "loaded" or the error, so that a corpus can be checked against another reader (run the
// program on its files).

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
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
	/** The files (device and inode) inputs were loaded from. An input's file is removed once it has loaded, so that
	 *  the project stays small and no input meets an earlier one; a new file on a used inode would meet that
	 *  file's cached asset instead, so it stays and the input gets another. */
	std::set<std::pair<dev_t, ino_t>> GUsedFiles;
	/** CONTENT_FUZZ_TRACE: one line per input. */
	bool GTrace = false;

	void Trace(bool bJson, const FString& Outcome)
	{
		if (GTrace)
		{
			std::fprintf(stderr, "json:%s\t%s\n", bJson ? "ok" : "refused", *Outcome.Replace(TEXT("\n"), TEXT("\\n")));
		}
	}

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

	/** A refusal names the file it found the fault in, located ("file:line:col: ...") or about the whole file. */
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

	/** The "Type" of a document that parses, else empty; bOutJson: whether it parses. */
	std::string TypeOf(std::string_view Text, bool& bOutJson)
	{
		const TJsonResult<FJsonValue> Document = FJsonReader::Read(Text, "input");
		bOutJson = static_cast<bool>(Document);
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

	/** "loaded" or the error. */
	FString FuzzConfig(std::string_view Text, bool bEngine)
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
		return bLoaded ? FString("loaded") : Error;
	}

	/** Writes the input to a file on an inode no earlier input used; returns its name. */
	std::string WriteAssetFile(std::string_view Text, fs::path& OutFile)
	{
		for (int Attempt = 0;; ++Attempt)
		{
			const std::string Name = "F" + std::to_string(GInputs) + (Attempt ? "_" + std::to_string(Attempt) : std::string());
			OutFile = GRoot / "Content" / "Fuzz" / (Name + ".json");
			WriteText(OutFile, Text);
			struct stat Status;
			if (::stat(OutFile.c_str(), &Status) != 0)
			{
				Fail("cannot write an input", FString(OutFile.string()));
			}
			if (GUsedFiles.insert({ Status.st_dev, Status.st_ino }).second)
			{
				return Name;
			}
		}
	}

	/** Loads the asset /Game/Fuzz/<Name>, a map into a world and a session played; "loaded" or the error. */
	FString LoadAsset(const std::string& Name)
	{
		const FString Path = FString("/Game/Fuzz/" + Name);
		FString Error;
		const FLoadedAsset* Asset = FAssetLoader::Get().Load(Path, Error);
		if (!Asset)
		{
			CheckErrorForm(Error);
			return Error;
		}
		if (Asset->GetData<FMapData>())
		{
			UWorld* World = UWorld::CreateWorld(FName(FString("Fuzz_") + Name.c_str()), 1);
			const bool bLoaded = FMapLoader::LoadMap(World, Path, Error);
			if (!bLoaded)
			{
				CheckErrorForm(Error);
			}
			World->DestroyWorld(EEndPlayReason::Quit);
			return bLoaded ? FString("loaded") : Error;
		}
		else if (const FInputSessionData* Session = Asset->GetData<FInputSessionData>())
		{
			if (!FInputSessionPlayer::Get().Play(Session->Session, Error))
			{
				Fail("a loaded input session does not play", Error);
			}
			FInputSessionPlayer::Get().Stop();
		}
		return FString("loaded");
	}

	/** "loaded" or the error. */
	FString FuzzAsset(std::string_view Text)
	{
		fs::path File;
		const FString Outcome = LoadAsset(WriteAssetFile(Text, File));
		std::error_code Ignored;
		fs::remove(File, Ignored);
		return Outcome;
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
	GTrace = std::getenv("CONTENT_FUZZ_TRACE") != nullptr;
	static FEngineLoop EngineLoop;
	if (!EngineLoop.PreInit(TEXT("Cindermarrow")))
	{
		Fail("start-up", "the game module is missing");
	}
	// In memory where the machine has it: inputs come and go by the hundred thousand, and a file system in memory
	// neither hands a freed inode straight to the next input nor spends time releasing disk blocks.
	std::error_code Code;
	const fs::path Temp = fs::is_directory("/dev/shm", Code) ? fs::path("/dev/shm") : fs::temp_directory_path();
	GRoot = Temp / ("cindermarrow-fuzz-" + std::to_string(::getpid()));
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
	bool bJson = false;
	const std::string Type = TypeOf(Text, bJson);
	const bool bConfig = Type == "EngineConfig" || Type == "GameConfig";
	Trace(bJson, bConfig ? FuzzConfig(Text, Type == "EngineConfig") : FuzzAsset(Text));
	return 0;
}
