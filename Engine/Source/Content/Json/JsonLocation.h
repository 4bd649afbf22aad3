#pragma once

// Where a JSON value or key was read from: file name and 1-based line and byte column.

#include "HAL/Platform.h"

#include <memory>
#include <string>
#include <string_view>

struct FJsonLocation
{
	/** File name as given to the reader, shared by every location of one document; null for built values. */
	std::shared_ptr<const std::string> File;
	/** 1-based line; 0 when the value was built in code rather than read. */
	int32 Line = 0;
	/** 1-based column counting bytes from the start of the line. */
	int32 Column = 0;

	/** The file name, or empty when unknown. */
	std::string_view GetFile() const { return File ? std::string_view(*File) : std::string_view(); }
	/** True when the location points into a read file. */
	bool IsKnown() const { return Line > 0; }
	/** "file:line:col", "file" without a position, or empty when nothing is known. */
	std::string ToString() const;
};
