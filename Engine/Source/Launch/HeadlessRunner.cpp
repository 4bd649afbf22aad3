#include "HeadlessRunner.h"

#include "Assets/AssetLoader.h"
#include "Config/ConfigLoader.h"
#include "ContentModule.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameMapsSettings.h"
#include "Input/InputSessionData.h"
#include "InputSessionPlayer.h"
#include "Json/JsonWriter.h"
#include "Logging/LogMacros.h"
#include "Maps/MapData.h"
#include "Reader/ContentError.h"
#include "RunTimeline.h"
#include "UObject/Class.h"
#include "WorldDump.h"

#include <cstdio>
#include <fstream>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogRunner, Log, All);

namespace
{
	/** "/Game/Maps/Demo" for a bare "Demo"; paths stay as they are. */
	FString MapPathOf(const FString& Map)
	{
		return Map.StartsWith(TEXT("/")) ? Map : FString(TEXT("/Game/Maps/")) + Map;
	}

	/** Shuts down what a run started, on every way out of it: the input session, the engine, then the content
	 *  loader. */
	struct FRunShutdown
	{
		UGameEngine* Engine = nullptr;

		FRunShutdown() = default;
		FRunShutdown(const FRunShutdown&) = delete;
		FRunShutdown& operator=(const FRunShutdown&) = delete;
		~FRunShutdown()
		{
			FInputSessionPlayer::Get().Stop();
			if (Engine)
			{
				Engine->Shutdown();
			}
			FContentModule::Shutdown();
		}
	};

	/**
	 * The input session of the run, loaded: null with the program's exit code when it cannot be played. A path
	 * that names no session is the fault of whoever named it: the option (2) or the setting (1); a session with
	 * bad content is a content error (1).
	 */
	const FInputSessionData* LoadInputSession(const FString& InputPath, bool bFromOption, int& OutExitCode)
	{
		FString Error;
		const FLoadedAsset* Asset = FAssetLoader::Get().Load(InputPath, Error);
		if (!Asset)
		{
			std::fprintf(stderr, "cindermarrow: %s\n", *Error);
			OutExitCode = 1;
			return nullptr;
		}
		const FInputSessionData* Session = Asset->GetData<FInputSessionData>();
		if (!Session)
		{
			const FString Message = InputPath + " is a " + Asset->Type + " asset (" + Asset->FileName + "), not an input session";
			std::fprintf(stderr, "cindermarrow: %s\n", bFromOption ? *(FString(TEXT("--input: ")) + Message) : *FConfigLoader::GameSettingError("DefaultInput", Message));
			OutExitCode = bFromOption ? 2 : 1;
		}
		return Session;
	}

	bool WriteDump(const FString& File, const UWorld& World, int32 Frame, double Time, uint32 Seed)
	{
		const TJsonResult<std::string> Text = FJsonWriter::Write(FWorldDump::Describe(World, Frame, Time, Seed));
		if (!Text)
		{
			std::fprintf(stderr, "cindermarrow: --dump: %s\n", Text.GetError().c_str());
			return false;
		}
		std::ofstream Out(std::string(*File), std::ios::binary | std::ios::trunc);
		Out << Text.GetValue();
		Out.close();
		if (!Out)
		{
			std::fprintf(stderr, "cindermarrow: --dump: cannot write %s\n", *FContentError::Quote(File.View()));
			return false;
		}
		return true;
	}
}

int FHeadlessRunner::Run(const FRunnerOptions& Options)
{
	FString Error;
	if (!FContentModule::Startup(Options.ProjectDir, Error))
	{
		std::fprintf(stderr, "cindermarrow: %s\n", *Error);
		return 1;
	}
	FRunShutdown Shutdown;

	const UGameMapsSettings* Settings = UGameMapsSettings::Get();
	const FProjectPaths* Project = FAssetLoader::Get().GetProject();
	const FString MapPath = Options.Map.IsEmpty() ? Settings->GameDefaultMap : MapPathOf(Options.Map);
	if (MapPath.IsEmpty())
	{
		std::fprintf(stderr, "cindermarrow: %s\n", *FConfigLoader::GameSettingError("DefaultMap", "no map to play: give --map or set DefaultMap"));
		return 2;
	}
	FContentFile File;
	if (!Options.Map.IsEmpty() && !Project->OpenAsset(MapPath, File, Error))
	{
		std::fprintf(stderr, "cindermarrow: --map: %s\n", *Error);
		return 2;
	}
	const FString InputPath = Options.Input.IsEmpty() ? Settings->DefaultInputSession : Options.Input;
	if (!Options.Input.IsEmpty() && !Project->OpenAsset(Options.Input, File, Error))
	{
		std::fprintf(stderr, "cindermarrow: --input: %s\n", *Error);
		return 2;
	}
	File.Close();
	const FInputSessionData* Input = nullptr;
	if (!InputPath.IsEmpty())
	{
		int ExitCode = 0;
		Input = LoadInputSession(InputPath, !Options.Input.IsEmpty(), ExitCode);
		if (!Input)
		{
			return ExitCode;
		}
	}

	UGameEngine* Engine = UGameEngine::Create();
	Shutdown.Engine = Engine;
	Engine->Seed = Options.Seed;
	Engine->Init();

	FRunTimeline Timeline(Options.Fps);
	Timeline.Header(MapPath, Input ? Input->Path : FString(), Options);
	// The session plays from the map's first frame: its headset is there before anything begins play.
	if (Input)
	{
		if (!FInputSessionPlayer::Get().Play(Input->Session, Error))
		{
			std::fprintf(stderr, "cindermarrow: %s: %s\n", *Input->FileName, *Error);
			return 1;
		}
		Timeline.Input(Input->Path, Input->Session);
	}
	if (!Engine->LoadMap(MapPath, Error))
	{
		// An asset of another kind where a map belongs is the fault of whoever named it: the option or the setting.
		FString LoadError;
		const FLoadedAsset* Asset = FAssetLoader::Get().Load(MapPath, LoadError);
		const bool bNotAMap = Asset && !Asset->GetData<FMapData>();
		if (bNotAMap && !Options.Map.IsEmpty())
		{
			std::fprintf(stderr, "cindermarrow: --map: %s\n", *Error);
			return 2;
		}
		std::fprintf(stderr, "cindermarrow: %s\n", bNotAMap ? *FConfigLoader::GameSettingError("DefaultMap", Error) : *Error);
		return 1;
	}

	const float Step = 1.f / static_cast<float>(Options.Fps);
	// Runs of a minute or more report their progress every tenth.
	const int32 ProgressEvery = Options.Frames >= 60 * Options.Fps ? Options.Frames / 10 : 0;
	for (int32 Frame = 0; Frame <= Options.Frames; ++Frame)
	{
		Timeline.Observe(Engine->GetGameWorld(), Frame);
		if (Frame == Options.Frames)
		{
			break;
		}
		Engine->Tick(Step);
		if (!Engine->GetTravelError().IsEmpty())
		{
			Timeline.Event(Engine->GetGameWorld(), FString(TEXT("level change failed: ")) + Engine->GetTravelError());
		}
		if (ProgressEvery > 0 && (Frame + 1) % ProgressEvery == 0)
		{
			std::fprintf(stderr, "progress: %d/%d frames\n", Frame + 1, Options.Frames);
		}
	}

	UWorld* World = Engine->GetGameWorld();
	if (!World)
	{
		return 0;
	}
	const FJsonValue Actors = FWorldDump::DescribeActors(*World);
	Timeline.Summary(*World, Options.Frames, FWorldDump::HashActors(Actors));
	if (!Options.DumpFile.IsEmpty() && !WriteDump(Options.DumpFile, *World, Options.Frames, World->GetTimeSeconds(), Options.Seed))
	{
		return 1;
	}
	return 0;
}
