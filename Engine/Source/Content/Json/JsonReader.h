#pragma once

// The strict reader: RFC 8259 JSON plus // and /* */ comments, with every error at its file:line:col.

#include "HAL/Platform.h"
#include "Json/JsonResult.h"
#include "Json/JsonValue.h"

#include <string>
#include <string_view>

class FJsonReader
{
public:
	/** Deepest nesting of arrays and objects accepted; deeper input is an error, never a stack overflow. */
	static constexpr int32 MaxDepth = 256;

	/** Reads one document from Text; FileName names it in locations and errors ("<input>" when empty). */
	static TJsonResult<FJsonValue> Read(std::string_view Text, std::string_view FileName);
	/** Reads the file at Path; DisplayName (the path when empty) names it in locations and errors. */
	static TJsonResult<FJsonValue> ReadFile(const std::string& Path, std::string_view DisplayName = {});

private:
	class FParser;
};
