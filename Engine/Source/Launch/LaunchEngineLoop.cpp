/*
 * Brings the program up in a fixed order, pending type registrations first, then the engine
 * modules, then the game module, and unloads the modules at exit.
 */
#include "LaunchEngineLoop.h"

#include "Logging/LogMacros.h"
#include "Modules/ModuleManager.h"
#include "UObject/TypeRegistry.h"

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);

namespace
{
	/** Engine modules loaded before the game, in dependency order. */
	const TCHAR* const EngineModules[] = { TEXT("Core"), TEXT("CoreUObject"), TEXT("InputCore"), TEXT("Engine"), TEXT("HeadMountedDisplay"), TEXT("AIModule"), TEXT("Paper2D"), TEXT("CableComponent"), TEXT("UMG") };
}

bool FEngineLoop::PreInit(const FString& GameModuleName)
{
	FTypeRegistry::Get().ProcessPendingRegistrations();

	FModuleManager& Modules = FModuleManager::Get();
	for (const TCHAR* Name : EngineModules)
	{
		Modules.LoadModule(FName(Name));
	}
	// Only this load decides the result. On failure the engine modules loaded above stay loaded,
	// because PreInit undoes nothing; unloading is left to Exit.
	if (!Modules.LoadModule(FName(GameModuleName)))
	{
		UE_LOG(LogInit, Error, TEXT("%s"), *MissingGameModuleMessage(GameModuleName));
		return false;
	}
	return true;
}

void FEngineLoop::Exit()
{
	FModuleManager::Get().UnloadModulesAtShutdown();
}

FString FEngineLoop::MissingGameModuleMessage(const FString& GameModuleName)
{
	return FString::Printf(TEXT("The game module '%s' could not be found. Please ensure that this module exists and that it is compiled."), *GameModuleName);
}
