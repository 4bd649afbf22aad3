#pragma once

// The content loader's one entry point: opens the project (Config/ and Content/), registers the asset kinds,
// installs the hooks through which the engine loads content, and reads the project configuration.

#include "CoreMinimal.h"

class FContentModule
{
public:
	/** Sets the loader up for the project at ProjectDir; false with the error. Assets loaded under an earlier
	 *  start-up stay cached by their files. */
	static bool Startup(const FString& ProjectDir, FString& OutError);
	/** Removes the hooks; loaded assets stay alive until exit. */
	static void Shutdown();
	/** True between a successful Startup and Shutdown. */
	static bool IsStarted();
};
