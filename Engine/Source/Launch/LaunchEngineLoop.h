#pragma once

// FEngineLoop: the program's start-up and shut-down in the engine's order: the statically registered types are
// built and every class default object created, then the project's game module is loaded, before any world.

#include "Containers/UnrealString.h"

class FEngineLoop
{
public:
	/** Builds the registered types and loads the engine modules and the game module. False (with the engine's
	 *  message in the log) when the game module is not part of the program. */
	bool PreInit(const FString& GameModuleName);

	/** Shuts the loaded modules down, newest first. */
	void Exit();

	/** The engine's message for a game module it cannot find. */
	static FString MissingGameModuleMessage(const FString& GameModuleName);
};
