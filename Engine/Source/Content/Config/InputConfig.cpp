/*
 * Turns the "Input" section into action and axis mappings, and separately puts such mappings in
 * force. One template walks both lists and refuses duplicates, while a small lambda per list reads
 * the fields of an entry through the shared name and key readers. Reading touches only the
 * caller's output; the project's input settings change in Install alone, so a caller can finish
 * its other checks in between.
 */
#include "Config/InputConfig.h"

#include "GameFramework/InputSettings.h"
#include "Json/JsonValue.h"
#include "Reader/ContentReader.h"

namespace
{
	/** A mapping's name: an action or axis that bindings name. */
	bool ReadMappingName(const FContentValue& Value, const char* What, FName& Out)
	{
		if (!Value.Read(Out))
		{
			return false;
		}
		// A string can read successfully and still give the None name, which could not identify a
		// mapping, so it is refused here.
		return !Out.IsNone() || Value.Fail(FString("expected the name of ") + What + ", found " + FContentError::Quote(Value.GetJson().AsString()));
	}

	/** A key the engine knows; buttons only when bButtonOnly. */
	bool ReadMappedKey(const FContentValue& Value, bool bButtonOnly, FKey& Out)
	{
		FName Name;
		if (!Value.Read(Name))
		{
			return false;
		}
		const FKey Key(Name);
		if (!Key.IsValid())
		{
			return Value.Fail("unknown key " + FContentError::Quote(Value.GetJson().AsString()) + " (keys are the engine's names, such as \"MotionController_Left_Trigger\")");
		}
		if (bButtonOnly && Key.IsFloatAxis())
		{
			return Value.Fail(Key.ToString() + " is an axis: it is never pressed, so it cannot raise an action (map it in AxisMappings)");
		}
		Out = Key;
		return true;
	}

	/** A list of mappings, each read by ReadEntry; an entry that maps the same name to the same key as an earlier
	 *  one is an error (for an axis it would count twice in the sum). */
	template <typename MappingType>
	bool ReadMappings(const FContentValue& List, const FString& Expected, FName MappingType::*NameMember,
		TFunctionRef<bool(const FContentValue& Element, MappingType& Out)> ReadEntry, TArray<MappingType>& OutMappings)
	{
		// Runs parallel to OutMappings: Entries[i] is the JSON that mapping i was read from, which
		// lets a duplicate's message say where the first one stands.
		TArray<const FJsonValue*> Entries;
		return List.ForEachElement(Expected, [&](const FContentValue& Element, int32)
		{
			MappingType Mapping;
			if (!ReadEntry(Element, Mapping))
			{
				return false;
			}
			for (int32 Index = 0; Index < OutMappings.Num(); ++Index)
			{
				// Both name and key must match. One action on two keys is allowed, and so is one
				// key under two names. Scale is not compared, so the same axis and key listed with
				// 1 and again with -1 is still a duplicate.
				if (OutMappings[Index].*NameMember == Mapping.*NameMember && OutMappings[Index].Key == Mapping.Key)
				{
					return Element.Fail((Mapping.*NameMember).ToString() + " is mapped to " + Mapping.Key.ToString() + " already, at " + FContentError::Where(*Entries[Index]));
				}
			}
			OutMappings.Add(Mapping);
			// Stores the address of the JSON node, which belongs to the document, and not of
			// Element, which is only the wrapper passed to this call.
			Entries.Add(&Element.GetJson());
			return true;
		});
	}
}

bool FInputConfig::ReadEngineConfig(const FJsonValue& EngineConfig, FInputMappings& OutMappings, FString& OutError)
{
	// Cleared first, so a missing section or a failed read leaves the caller with no mappings and
	// not with old ones.
	OutMappings = FInputMappings();
	const FJsonValue* Section = EngineConfig.Find("Input");
	if (!Section)
	{
		return true;
	}
	const FContentReader Reader(OutError);
	FContentObject Input;
	FInputMappings Mappings;
	const bool bRead = Reader.Read(*Section, "Input").ReadObject(Input, "an object", "the input configuration", { "ActionMappings", "AxisMappings" }) &&
		ReadMappings<FInputActionKeyMapping>(Input.Optional("ActionMappings"), "an array of action mappings", &FInputActionKeyMapping::ActionName,
			[](const FContentValue& Element, FInputActionKeyMapping& Out)
			{
				FContentObject Entry;
				return Element.ReadObject(Entry, "an action mapping {\"ActionName\", \"Key\"}", "an action mapping", { "ActionName", "Key" }) &&
					ReadMappingName(Entry.Required("ActionName"), "an action", Out.ActionName) && ReadMappedKey(Entry.Required("Key"), true, Out.Key);
			},
			Mappings.ActionMappings) &&
		ReadMappings<FInputAxisKeyMapping>(Input.Optional("AxisMappings"), "an array of axis mappings", &FInputAxisKeyMapping::AxisName,
			[](const FContentValue& Element, FInputAxisKeyMapping& Out)
			{
				FContentObject Entry;
				return Element.ReadObject(Entry, "an axis mapping {\"AxisName\", \"Key\", \"Scale\"}", "an axis mapping", { "AxisName", "Key", "Scale" }) &&
					ReadMappingName(Entry.Required("AxisName"), "an axis", Out.AxisName) && ReadMappedKey(Entry.Required("Key"), false, Out.Key) &&
					Entry.Optional("Scale").Read(Out.Scale);
			},
			Mappings.AxisMappings);
	if (!bRead)
	{
		return false;
	}
	OutMappings = MoveTemp(Mappings);
	return true;
}

void FInputConfig::Install(FInputMappings Mappings)
{
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	// Both lists are replaced whole, not merged: an empty list removes the mappings that were
	// there.
	Settings->ActionMappings = MoveTemp(Mappings.ActionMappings);
	Settings->AxisMappings = MoveTemp(Mappings.AxisMappings);
}
