#pragma once

// The project on disk: a root folder holding Config/ and Content/. Opens content and config files below those two
// folders and refuses anything that would lead outside them, symbolic links included. Each file is opened once,
// beneath a descriptor of its folder, without ever following a link out of it; the caller reads that descriptor.
// (A hard link to an outside file is a file of the folder like any other: no path check can tell it apart.)

#include "CoreMinimal.h"
#include "Paths/ContentFile.h"
#include "Paths/ContentPath.h"
#include "Paths/FileDescriptor.h"

#include <filesystem>
#include <memory>
#include <string>

class FProjectPaths
{
public:
	/** No project: nothing resolves. */
	FProjectPaths() = default;
	/** Opens the project at RootDir; false unless it holds both a Config/ and a Content/ folder. */
	static bool Open(const FString& RootDir, FProjectPaths& OutPaths, FString& OutError);

	/** The root folder as given to Open. */
	const FString& GetRootDir() const { return RootDir; }
	/** <root>/Content. */
	FString GetContentDir() const;
	/** <root>/Config. */
	FString GetConfigDir() const;

	/** Opens the file of an asset path ("/Game/Blueprints/BP_Bandit"); native type paths and misses are errors. */
	bool OpenAsset(const FString& Path, FContentFile& OutFile, FString& OutError) const;
	/** As above, for a path already parsed. */
	bool OpenAsset(const FContentPath& Path, FContentFile& OutFile, FString& OutError) const;
	/** Opens a config file below Config/ ("DefaultGame" or "DefaultGame.json"). */
	bool OpenConfig(const FString& FileName, FContentFile& OutFile, FString& OutError) const;

private:
	/** Config/ or Content/: its name, its real path and a descriptor of it. */
	struct FFolder
	{
		std::string Name;
		std::filesystem::path RealPath;
		std::shared_ptr<const FFileDescriptor> Descriptor;
	};

	/** Opens Relative (already checked for syntax) below Folder; What names the file in messages. */
	bool OpenBelow(const FFolder& Folder, const std::string& Relative, const FString& What, FContentFile& OutFile, FString& OutError) const;

	FString RootDir;
	FFolder Content;
	FFolder Config;
};
