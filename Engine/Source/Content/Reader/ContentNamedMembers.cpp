/*
 * Walks an object whose keys are free names, turning each key into an FName and refusing it before
 * the visitor sees it if it cannot serve as one. Members ahead of a bad key have already been
 * visited when the error comes, so a visitor's effects are not undone.
 */
#include "Reader/ContentNamedMembers.h"

#include "Json/JsonValue.h"
#include "Reader/ContentError.h"
#include "Reader/ContentObject.h"
#include "Reader/ContentValue.h"

#include <string>

bool FContentNamedMembers::ForEach(const FContentValue& Value, const FString& Expected, const FString& What,
	TFunctionRef<bool(FName Name, const FContentValue& MemberValue)> Visit)
{
	FContentObject Object;
	if (!Value.ReadObject(Object, Expected))
	{
		return false;
	}
	TArray<FName> Names;
	TArray<const FJsonMember*> Members;
	return Object.ForEachMember([&](const FJsonMember& Member, const FContentValue& MemberValue)
	{
		const FString Field = Object.GetField().IsEmpty() ? FString() : Object.GetField() + ": ";
		if (Member.Key.find('\0') != std::string::npos)
		{
			return Object.FailAtKey(Member, Field + FContentError::Quote(Member.Key) + " holds a NUL character, which names cannot hold");
		}
		const FName Name{ std::string_view(Member.Key) };
		if (Name.IsNone())
		{
			return Object.FailAtKey(Member, Field + "a " + What + " needs a name (not empty, not \"None\")");
		}
		// FName comparison finds the clash: after "Tint", the key "tint" gives index 0, and
		// Members[0] supplies the place of the first one. Both arrays must therefore grow
		// together.
		const int32 Earlier = Names.Find(Name);
		if (Earlier != INDEX_NONE)
		{
			return Object.FailAtKey(Member, Field + "another " + What + " is named " + FContentError::Quote(Member.Key) +
				" (" + FString(Members[Earlier]->KeyLocation.ToString()) + "); names do not tell case apart");
		}
		Names.Add(Name);
		Members.Add(&Member);
		return Visit(Name, MemberValue);
	});
}
