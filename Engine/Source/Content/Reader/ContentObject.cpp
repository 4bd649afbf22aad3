/*
 * Gives keyed access to a JSON object and hands out its members as FContentValue views, named by
 * joining the object's field and the key with a dot. An object that was left out stays usable: key
 * checks pass, loops visit nothing and its keys read as left out. Callers can thus read nested
 * optional objects without testing for them at every level.
 */
#include "Reader/ContentObject.h"

#include "Json/JsonValue.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

FContentObject FContentObject::WithField(FString Field) const
{
	return FContentObject(Value.WithField(MoveTemp(Field)));
}

FString FContentObject::MemberField(std::string_view Key) const
{
	return GetField().IsEmpty() ? FString(Key) : GetField() + "." + FString(Key);
}

// Compares keys exactly, so case matters. Only the first unknown key in the file's order is
// reported, with the allowed keys listed in the order the caller gave them.
bool FContentObject::CheckKeys(std::initializer_list<std::string_view> Allowed, const FString& What) const
{
	if (!IsPresent())
	{
		return true;
	}
	for (const FJsonMember& Member : Value.GetJson().GetMembers())
	{
		bool bKnown = false;
		for (const std::string_view Key : Allowed)
		{
			bKnown |= Member.Key == Key;
		}
		if (bKnown)
		{
			continue;
		}
		FString List;
		for (const std::string_view Key : Allowed)
		{
			List += (List.IsEmpty() ? "" : ", ") + FString(Key);
		}
		return FailAtKey(Member, "unknown key " + FContentError::Quote(Member.Key) + " in " + What + (List.IsEmpty() ? FString(" (it takes no keys)") : " (keys: " + List + ")"));
	}
	return true;
}

bool FContentObject::Has(std::string_view Key) const
{
	return IsPresent() && Value.GetJson().Find(Key) != nullptr;
}

FContentValue FContentObject::Required(std::string_view Key) const
{
	if (!IsPresent())
	{
		// A key is required only within an object that is written; inside a left-out one it reads
		// as optional and does not fail.
		return Optional(Key);
	}
	if (const FJsonValue* Found = Value.GetJson().Find(Key))
	{
		return FContentValue(Value.GetReader(), *Found, MemberField(Key));
	}
	// The view carries the enclosing object and the key in place of a value. The error comes only
	// when the view is read, and points at the enclosing object.
	return FContentValue(Value.GetReader(), Value.GetJson(), GetField(), Key, true);
}

FContentValue FContentObject::Optional(std::string_view Key) const
{
	if (!IsPresent())
	{
		// Nothing of a left-out object is written: its keys read as left out as well.
		FContentValue LeftOut;
		// The fields are set by hand because the other constructors need a JSON value or owner,
		// and a left-out object has neither.
		LeftOut.Reader = Value.Reader;
		LeftOut.Field = MemberField(Key);
		return LeftOut;
	}
	if (const FJsonValue* Found = Value.GetJson().Find(Key))
	{
		return FContentValue(Value.GetReader(), *Found, MemberField(Key));
	}
	return FContentValue(Value.GetReader(), Value.GetJson(), GetField(), Key, false);
}

bool FContentObject::ForEachMember(TFunctionRef<bool(const FJsonMember& Member, const FContentValue& MemberValue)> Visit) const
{
	if (!IsPresent())
	{
		return true;
	}
	for (const FJsonMember& Member : Value.GetJson().GetMembers())
	{
		if (!Visit(Member, FContentValue(Value.GetReader(), Member.Value, MemberField(Member.Key))))
		{
			return false;
		}
	}
	return true;
}

bool FContentObject::FailAtKey(const FJsonMember& Member, const FString& Message) const
{
	return Value.GetReader().Fail(FContentError::AtKey(Member, Message));
}
