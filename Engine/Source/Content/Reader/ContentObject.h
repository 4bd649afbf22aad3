#pragma once

// FContentObject: a JSON object of a content or configuration file, read by its keys. Required and Optional give
// the value of a key as an FContentValue, so that every kind of value reads the same way whether its key must be
// written or may be left out:
//     Entry.Required("Name").ReadObjectName(Name, "actor") && Entry.Optional("Location").Read(Location)

#include "CoreMinimal.h"
#include "Reader/ContentValue.h"

#include <initializer_list>
#include <string_view>

struct FJsonMember;

class FContentObject
{
public:
	/** An empty view, to be assigned (out-parameters). */
	FContentObject() = default;

	/** The object as a value, for messages at the object itself. */
	const FContentValue& AsValue() const { return Value; }
	/** False for an optional object the file leaves out: it holds nothing, and every key reads as left out. */
	bool IsPresent() const { return Value.IsPresent(); }
	/** What messages call the object. */
	const FString& GetField() const { return Value.GetField(); }
	/** The same object under another name. */
	FContentObject WithField(FString Field) const;

	/** Fails at the first key not in Allowed: "unknown key "K" in <What> (keys: ...)". */
	bool CheckKeys(std::initializer_list<std::string_view> Allowed, const FString& What) const;
	/** True when the object holds Key. */
	bool Has(std::string_view Key) const;
	/** The value of Key, which must be written: reads of a left-out key fail with "Field: missing key "Key"". */
	FContentValue Required(std::string_view Key) const;
	/** The value of Key, which may be left out: reads of a left-out key succeed and write nothing. */
	FContentValue Optional(std::string_view Key) const;
	/** Every member in the file's order, its value named "Field.Key", until a visit returns false. */
	bool ForEachMember(TFunctionRef<bool(const FJsonMember& Member, const FContentValue& MemberValue)> Visit) const;
	/** Members of the object. */
	int32 Num() const { return Value.Num(); }

	/** Fails with Message at the object. */
	bool Fail(const FString& Message) const { return Value.Fail(Message); }
	/** Fails with Message at one of the object's keys. */
	bool FailAtKey(const FJsonMember& Member, const FString& Message) const;

private:
	friend class FContentValue;

	explicit FContentObject(const FContentValue& InValue) : Value(InValue) {}

	/** The field of a member's value. */
	FString MemberField(std::string_view Key) const;

	FContentValue Value;
};
