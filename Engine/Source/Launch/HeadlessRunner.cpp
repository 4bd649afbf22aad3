#include "HeadlessRunner.h"

#include "Assets/AssetLoader.h"
#include "Config/ConfigLoader.h"
#include "ContentModule.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameMapsSettings.h"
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

	/** Shuts down what a run started, on every way out of it: the engine, then the content loader. */
	struct FRunShutdown
	{
		UGameEngine* Engine = nullptr;

		FRunShutdown() = default;
		FRunShutdown(const FRunShutdown&) = delete;
		FRunShutdown& operator=(const FRunShutdown&) = delete;
		~FRunShutdown()
		{
			if (Engine)
			{
				Engine->Shutdown();
			}
			FContentModule::Shutdown();
		}
	};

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

	UGameEngine* Engine = UGameEngine::Create();
	Shutdown.Engine = Engine;
	Engine->Seed = Options.Seed;
	Engine->Init();

	FRunTimeline Timeline(Options.Fps);
	Timeline.Header(MapPath, InputPath, Options);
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
