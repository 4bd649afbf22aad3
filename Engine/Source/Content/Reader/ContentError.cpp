/*
 * Builds message texts from a location, an optional field and the message, and leaves the final
 * layout to FJsonError. Messages about a value end in the At overload that takes a location, which
 * puts "Field: " in front; AtKey adds no field, so its callers write it into the message.
 */
#include "Reader/ContentError.h"

#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Json/JsonValue.h"

FString FContentError::At(const FJsonValue& Value, const FString& Field, const FString& Message)
{
	return At(Value.GetLocation(), Field, Message);
}

FString FContentError::At(const FJsonLocation& Location, const FString& Field, const FString& Message)
{
	return FJsonError::At(Location, Field.IsEmpty() ? Message.View() : (Field + ": " + Message).View());
}

FString FContentError::AtKey(const FJsonMember& Member, const FString& Message)
{
	return FJsonError::AtKey(Member, Message.View());
}

FString FContentError::WrongKind(const FJsonValue& Value, const FString& Field, const FString& Expected)
{
	return At(Value, Field, "expected " + Expected + ", found " + FString(Value.GetKindName()));
}

FString FContentError::Where(const FJsonValue& Value)
{
	return Value.GetLocation().ToString();
}

FString FContentError::Number(float Value)
{
	// The size limit keeps the cast inside int32. 10.0 passes and prints as "10"; 0.5 fails the
	// rounding test and prints as JSON number text.
	if (Value == FMath::RoundToFloat(Value) && FMath::Abs(Value) < 1.e9f)
	{
		return FString::FromInt(static_cast<int32>(Value));
	}
	return FString(FJsonValue::MakeFloat(Value).GetNumberText());
}

FString FContentError::Quote(std::string_view Text)
{
	return FJsonGrammar::Quote(Text);
}
