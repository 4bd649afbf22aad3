/*
 * Connects the engine to the content loader by filling static hook slots with lambdas that forward
 * to the map loader and the script runtime. Startup opens the project first, since the asset
 * loader needs its paths, then installs the hooks and reads the configuration last. Shutdown
 * empties the same slots, and Startup calls it too when the configuration fails.
 */
#include "ContentModule.h"

#include "Animation/AnimNotifyHooks.h"
#include "Assets/AssetLoader.h"
#include "Config/ConfigLoader.h"
#include "GameMapsSettings.h"
#include "Maps/MapLoader.h"
#include "Script/ScriptRuntime.h"

namespace
{
	bool GStarted = false;
}

bool FContentModule::Startup(const FString& ProjectDir, FString& OutError)
{
	FProjectPaths Paths;
	if (!FProjectPaths::Open(ProjectDir, Paths, OutError))
	{
		return false;
	}
	// The asset kinds registered themselves as the program started (FAssetKindRegistration).
	FAssetLoader& Loader = FAssetLoader::Get();
	Loader.SetProject(Paths);
	Loader.InstallLoadAssetHook();

	FEngineContentHooks::LoadMap = [](UWorld* World, const FString& MapPath, FString& Error) { return FMapLoader::LoadMap(World, MapPath, Error); };
	FEngineContentHooks::MapExists = [](const FString& MapPath) { return FMapLoader::MapExists(MapPath); };
	FEngineContentHooks::GetMapGameMode = [](const FString& MapPath) { return FMapLoader::GetGameModeOverride(MapPath); };
	FAnimNotifyHooks::ScriptNotify = [](USkeletalMeshComponent* Mesh, FName NotifyName) { FScriptRuntime::Get().FireNotify(Mesh, NotifyName); };
	GStarted = true;

	// By now the hooks are in place, so a failed read has to undo them; a failed Open returns
	// before touching any.
	if (!FConfigLoader::LoadProjectConfig(ProjectDir, OutError))
	{
		Shutdown();
		return false;
	}
	return true;
}

void FContentModule::Shutdown()
{
	FAssetLoader::Get().RemoveLoadAssetHook();
	FEngineContentHooks::LoadMap = nullptr;
	FEngineContentHooks::MapExists = nullptr;
	FEngineContentHooks::GetMapGameMode = nullptr;
	FAnimNotifyHooks::ScriptNotify = nullptr;
	GStarted = false;
}

bool FContentModule::IsStarted()
{
	return GStarted;
}
