#pragma once

// FModuleManager: the modules linked into the program register themselves statically; the engine loads them by
// name during pre-initialisation and shuts them down at exit, in reverse load order.

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>

/** Creates the module object of a statically linked module. */
using FInitializeStaticModule = IModuleInterface* (*)();

class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	/** Called by IMPLEMENT_MODULE at static initialisation. */
	void RegisterStaticModule(FName ModuleName, FInitializeStaticModule Initialize);

	/** Loads a registered module and starts it up; returns the loaded one again on later calls, null if unknown. */
	IModuleInterface* LoadModule(FName ModuleName);
	/** Whether a module of that name was linked into the program. */
	bool ModuleExists(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const;
	/** The loaded module, or null. */
	IModuleInterface* GetModule(FName ModuleName) const;
	/** Names of every statically registered module, in registration order. */
	TArray<FName> GetRegisteredModuleNames() const;

	/** Shuts down every loaded module that allows it, newest first. */
	void UnloadModulesAtShutdown();

private:
	struct FModuleInfo
	{
		FInitializeStaticModule Initialize = nullptr;
		std::unique_ptr<IModuleInterface> Module;
		int32 LoadOrder = -1;
	};

	TMap<FName, FModuleInfo> Modules;
	int32 NextLoadOrder = 0;
};

/** Registers a statically linked module from a static object's constructor. */
struct CORE_API FStaticallyLinkedModuleRegistrant
{
	FStaticallyLinkedModuleRegistrant(const char* ModuleName, FInitializeStaticModule Initialize);
};

/** Sets the project's internal name; used by IMPLEMENT_PRIMARY_GAME_MODULE. */
struct CORE_API FPrimaryGameModuleRegistrant
{
	explicit FPrimaryGameModuleRegistrant(const char* GameName);
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                              \
	static IModuleInterface* InitializeModule_##ModuleName() { return new ModuleImplClass(); }                      \
	static FStaticallyLinkedModuleRegistrant ModuleRegistrant_##ModuleName(#ModuleName, &InitializeModule_##ModuleName);

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                        \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)                                                              \
	static FPrimaryGameModuleRegistrant PrimaryGameModule_##ModuleName(GameName);
