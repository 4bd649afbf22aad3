/*
 * Formats a location as text, adding line and column only when known.
 */
#include "Json/JsonLocation.h"

std::string FJsonLocation::ToString() const
{
	std::string Result(GetFile());
	if (IsKnown())
	{
		Result += ':';
		Result += std::to_string(Line);
		Result += ':';
		Result += std::to_string(Column);
	}
	return Result;
}
