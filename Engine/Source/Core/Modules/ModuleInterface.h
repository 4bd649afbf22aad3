#pragma once

// IModuleInterface: what the module manager knows of a loaded module.

#include "HAL/Platform.h"

class CORE_API IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	/** Runs once, right after the module is loaded. */
	virtual void StartupModule() {}
	/** Runs once before the module is unloaded or the program ends. */
	virtual void ShutdownModule() {}
	/** Whether the module may be unloaded and loaded again while the program runs. */
	virtual bool SupportsDynamicReloading() { return true; }
	/** Whether the module manager shuts the module down by itself at exit. */
	virtual bool SupportsAutomaticShutdown() { return true; }
	/** Whether this is a game module rather than an engine one. */
	virtual bool IsGameModule() const { return false; }
};

/** The default behaviour of a module without a module class of its own. */
class CORE_API FDefaultModuleImpl : public IModuleInterface
{
};

/** The default behaviour of a game module: does nothing on start-up and shut-down, and reports itself as a game module. */
class CORE_API FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
