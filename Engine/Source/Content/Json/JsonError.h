#pragma once

// Error texts in the loader's one format, "file:line:col: message", for values, keys and raw positions.

#include "Json/JsonLocation.h"
#include "Json/JsonValue.h"

#include <string>
#include <string_view>

class FJsonError
{
public:
	/** Message prefixed with the location; a location with nothing known leaves the message bare. */
	static std::string At(const FJsonLocation& Location, std::string_view Message);
	/** Message at the position where Value starts. */
	static std::string At(const FJsonValue& Value, std::string_view Message);
	/** Message at the position of Member's key, for unknown or misplaced keys. */
	static std::string AtKey(const FJsonMember& Member, std::string_view Message);
	/** "expected <Expected>, found <kind of Value>" at Value, e.g. WrongKind(V, "a number"). */
	static std::string WrongKind(const FJsonValue& Value, std::string_view Expected);
};
