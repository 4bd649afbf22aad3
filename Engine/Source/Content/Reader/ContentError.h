#pragma once

// The one way content and configuration errors are written: "file:line:col: Field: message". The field names the
// value the way the file leads to it ("Actors[3].Location", "BP_Bandit_C.Mesh.bVisible"); messages about a key
// point at the key instead.

#include "CoreMinimal.h"

#include <string_view>

class FJsonValue;
struct FJsonLocation;
struct FJsonMember;

class FContentError
{
public:
	/** Message at the start of Value, after its field when one is given. */
	static FString At(const FJsonValue& Value, const FString& Field, const FString& Message);
	/** Message at Location, after its field when one is given; a location with nothing known leaves it bare. */
	static FString At(const FJsonLocation& Location, const FString& Field, const FString& Message);
	/** Message at a member's key, for unknown, misplaced or doubled keys. */
	static FString AtKey(const FJsonMember& Member, const FString& Message);
	/** "expected <Expected>, found <kind of Value>" at Value. */
	static FString WrongKind(const FJsonValue& Value, const FString& Field, const FString& Expected);

	/** "file:line:col" of Value, for messages that point at a second place. */
	static FString Where(const FJsonValue& Value);
	/** A number as content writes it, for messages: "10", "0.5". */
	static FString Number(float Value);
	/** Text as a message quotes it: a JSON string literal, cut when it is long. */
	static FString Quote(std::string_view Text);
};
