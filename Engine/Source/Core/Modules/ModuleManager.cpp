/*
 * Keeps a table from module name to factory function, loaded object and load order. Static
 * registrants fill it, LoadModule creates and starts a module on first request, and
 * UnloadModulesAtShutdown stops modules in reverse order. Registration has to come first, since an
 * unregistered name loads nothing.
 */
#include "Modules/ModuleManager.h"

#include "Misc/App.h"

FModuleManager& FModuleManager::Get()
{
	// Built on first use, so registrants can call in during static initialisation, whatever order
	// they run in.
	static FModuleManager Instance;
	return Instance;
}

void FModuleManager::RegisterStaticModule(FName ModuleName, FInitializeStaticModule Initialize)
{
	FModuleInfo& Info = Modules.FindOrAdd(ModuleName);
	// Registering a name again replaces its factory but leaves an already loaded module in place.
	Info.Initialize = Initialize;
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	FModuleInfo* Info = Modules.Find(ModuleName);
	if (!Info || !Info->Initialize)
	{
		return nullptr;
	}
	if (!Info->Module)
	{
		// The object is stored before StartupModule runs, so a nested request for the same name
		// returns it instead of creating a second one.
		Info->Module.reset(Info->Initialize());
		Info->LoadOrder = NextLoadOrder++;
		Info->Module->StartupModule();
	}
	return Info->Module.get();
}

bool FModuleManager::ModuleExists(FName ModuleName) const
{
	return Modules.Contains(ModuleName);
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
	return GetModule(ModuleName) != nullptr;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	const FModuleInfo* Info = Modules.Find(ModuleName);
	return Info ? Info->Module.get() : nullptr;
}

TArray<FName> FModuleManager::GetRegisteredModuleNames() const
{
	TArray<FName> Names;
	for (const auto& Pair : Modules)
	{
		Names.Add(Pair.Key);
	}
	return Names;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	TArray<FModuleInfo*> Loaded;
	for (auto& Pair : Modules)
	{
		if (Pair.Value.Module && Pair.Value.Module->SupportsAutomaticShutdown())
		{
			Loaded.Add(&Pair.Value);
		}
	}
	// Load orders 0, 1, 2 are shut down as 2, 1, 0.
	Loaded.Sort([](const FModuleInfo& A, const FModuleInfo& B) { return A.LoadOrder > B.LoadOrder; });
	for (FModuleInfo* Info : Loaded)
	{
		Info->Module->ShutdownModule();
		Info->Module.reset();
		Info->LoadOrder = -1;
	}
}

FStaticallyLinkedModuleRegistrant::FStaticallyLinkedModuleRegistrant(const char* ModuleName, FInitializeStaticModule Initialize)
{
	FModuleManager::Get().RegisterStaticModule(FName(ModuleName), Initialize);
}

FPrimaryGameModuleRegistrant::FPrimaryGameModuleRegistrant(const char* GameName)
{
	FApp::SetProjectName(GameName);
}
