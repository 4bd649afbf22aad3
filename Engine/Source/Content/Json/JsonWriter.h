#pragma once

// The writer: a value tree to text, byte for byte the same for the same tree.

#include "HAL/Platform.h"
#include "Json/JsonResult.h"
#include "Json/JsonValue.h"

#include <string>

enum class EJsonStyle : uint8
{
	/** Two-space indentation, one member or element per line, arrays of scalars on one line, final newline. */
	Pretty,
	/** No whitespace at all. */
	Compact,
};

class FJsonWriter
{
public:
	/** Writes Root as text. Fails, naming the path (e.g. "$.Actors[3].Location[0]"), on a number that is NaN or infinite or a string that is not UTF-8. */
	static TJsonResult<std::string> Write(const FJsonValue& Root, EJsonStyle Style = EJsonStyle::Pretty);
};
