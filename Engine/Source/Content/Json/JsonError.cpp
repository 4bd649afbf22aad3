/*
 * Builds error messages by putting a position in front of a text: the overloads for values, keys
 * and wrong kinds pick the location and hand it to the one that formats it.
 */
#include "Json/JsonError.h"

std::string FJsonError::At(const FJsonLocation& Location, std::string_view Message)
{
	std::string Result = Location.ToString();
	if (!Result.empty())
	{
		Result += ": ";
	}
	Result += Message;
	return Result;
}

std::string FJsonError::At(const FJsonValue& Value, std::string_view Message)
{
	return At(Value.GetLocation(), Message);
}

std::string FJsonError::AtKey(const FJsonMember& Member, std::string_view Message)
{
	return At(Member.KeyLocation, Message);
}

std::string FJsonError::WrongKind(const FJsonValue& Value, std::string_view Expected)
{
	std::string Message = "expected ";
	Message += Expected;
	Message += ", found ";
	Message += Value.GetKindName();
	return At(Value, Message);
}
