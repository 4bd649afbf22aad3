#pragma once

// Reads the project's configuration: Config/DefaultEngine.json ("Type": "EngineConfig") into FEngineSettings, the
// log verbosities and the input mappings, and Config/DefaultGame.json ("Type": "GameConfig") into
// UGameMapsSettings. Each file is checked whole before anything of it takes effect.

#include "CoreMinimal.h"

class FProjectPaths;

class FConfigLoader
{
public:
	/** Reads both files of the project at ProjectDir; false with a "file:line:col: message" error. Class paths
	 *  resolve through the content loader, so FContentModule::Startup runs this once the loader is set up. */
	static bool LoadProjectConfig(const FString& ProjectDir, FString& OutError);

	/** Config/DefaultEngine.json: the engine sections, kept by key, and "Log": {"Category": "Verbosity"}. */
	static bool LoadEngineConfig(const FProjectPaths& Paths, FString& OutError);
	/** Config/DefaultGame.json: "GameMode", "GameInstance", "DefaultMap", "DefaultInput", each optional. */
	static bool LoadGameConfig(const FProjectPaths& Paths, FString& OutError);

	/** A message about a setting of the game configuration last read, at the setting or, when it is left out, at
	 *  the file's start: "Config/DefaultGame.json:5:17: DefaultMap: Message". */
	static FString GameSettingError(const FString& Key, const FString& Message);
};
