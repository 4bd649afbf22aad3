#pragma once

// A file that a content or config path resolved to: where to open it, and how messages name it.

#include <string>

struct FContentFile
{
	/** The path to open, below the project root as it was given. */
	std::string FilePath;
	/** The name used in "file:line:col" messages, relative to the project root: "Content/Maps/Demo.json". */
	std::string DisplayName;
	/** The file with every link resolved; one file has one real path, whatever path reached it. */
	std::string RealPath;
};
