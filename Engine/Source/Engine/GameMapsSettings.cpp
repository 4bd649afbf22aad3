/*
 * Holds the content loader's hooks as static functions and serves the settings from the class
 * default object, shared by all callers.
 */
#include "GameMapsSettings.h"

#include "UObject/Class.h"

TFunction<bool(UWorld* World, const FString& MapPath, FString& OutError)> FEngineContentHooks::LoadMap;
TFunction<bool(const FString& MapPath)> FEngineContentHooks::MapExists;
TFunction<UClass*(const FString& MapPath)> FEngineContentHooks::GetMapGameMode;

UGameMapsSettings* UGameMapsSettings::Get()
{
	return GetMutableDefault<UGameMapsSettings>();
}
