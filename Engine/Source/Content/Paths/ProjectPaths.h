#pragma once

// The project on disk: a root folder holding Config/ and Content/. Resolves content and config paths to files and
// refuses anything that would lead outside those two folders, symbolic links included.

#include "Json/JsonResult.h"
#include "Paths/ContentFile.h"
#include "Paths/ContentPath.h"

#include <filesystem>
#include <string>
#include <string_view>

class FProjectPaths
{
public:
	/** Opens the project at RootDir; fails unless it holds both a Config/ and a Content/ folder. */
	static TJsonResult<FProjectPaths> Open(std::string_view RootDir);

	/** The root folder as given to Open. */
	const std::string& GetRootDir() const { return RootDir; }
	/** <root>/Content. */
	std::string GetContentDir() const;
	/** <root>/Config. */
	std::string GetConfigDir() const;

	/** The existing file of an asset path ("/Game/Blueprints/BP_Bandit"); native type paths and misses are errors. */
	TJsonResult<FContentFile> ResolveAsset(std::string_view Path) const;
	/** As above, for a path already parsed. */
	TJsonResult<FContentFile> ResolveAsset(const FContentPath& Path) const;
	/** The existing file of a config name below Config/ ("DefaultGame" or "DefaultGame.json"). */
	TJsonResult<FContentFile> ResolveConfig(std::string_view FileName) const;

private:
	FProjectPaths() = default;

	/** Resolves Relative (already checked for syntax) below the folder Folder of the root. */
	TJsonResult<FContentFile> ResolveBelow(const char* Folder, const std::filesystem::path& RealFolder, const std::string& Relative, const std::string& What) const;

	std::string RootDir;
	std::filesystem::path RealContentDir;
	std::filesystem::path RealConfigDir;
};
