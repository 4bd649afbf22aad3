#include "ContentModule.h"

#include "Assets/AssetLoader.h"
#include "Classes/DataClassFactory.h"
#include "Config/ConfigLoader.h"
#include "GameMapsSettings.h"
#include "Maps/MapFactory.h"
#include "Maps/MapLoader.h"
#include "Meshes/SkeletalMeshFactory.h"
#include "Audio/SoundFactory.h"
#include "Meshes/StaticMeshFactory.h"

namespace
{
	bool GStarted = false;
}

bool FContentModule::Startup(const FString& ProjectDir, FString& OutError)
{
	const TJsonResult<FProjectPaths> Paths = FProjectPaths::Open(ProjectDir.ToStdString());
	if (!Paths)
	{
		OutError = FString(Paths.GetError());
		return false;
	}
	FAssetLoader& Loader = FAssetLoader::Get();
	Loader.SetProject(Paths.GetValue());
	Loader.RegisterAssetType(FDataClassFactory::TypeName, &FDataClassFactory::Build);
	Loader.RegisterAssetType(FMapFactory::TypeName, &FMapFactory::Build);
	Loader.RegisterAssetType(FStaticMeshFactory::TypeName, &FStaticMeshFactory::Build);
	Loader.RegisterAssetType(FSkeletalMeshFactory::TypeName, &FSkeletalMeshFactory::Build);
	Loader.RegisterAssetType(FSoundFactory::TypeName, &FSoundFactory::Build);
	Loader.InstallLoadAssetHook();

	FEngineContentHooks::LoadMap = [](UWorld* World, const FString& MapPath, FString& Error) { return FMapLoader::LoadMap(World, MapPath, Error); };
	FEngineContentHooks::MapExists = [](const FString& MapPath) { return FMapLoader::MapExists(MapPath); };
	FEngineContentHooks::GetMapGameMode = [](const FString& MapPath) { return FMapLoader::GetGameModeOverride(MapPath); };
	GStarted = true;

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
	GStarted = false;
}

bool FContentModule::IsStarted()
{
	return GStarted;
}
