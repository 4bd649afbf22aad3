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

	/** Fails at an entry that maps the same name to the same key as an earlier one (Entries: the earlier ones'
	 *  values). */
	template <typename MappingType>
	bool CheckNotRepeated(const TArray<MappingType>& Earlier, const TArray<const FJsonValue*>& Entries, FName MappingType::*NameMember, const MappingType& Mapping, const FContentValue& Element)
	{
		for (int32 Index = 0; Index < Earlier.Num(); ++Index)
		{
			if (Earlier[Index].*NameMember == Mapping.*NameMember && Earlier[Index].Key == Mapping.Key)
			{
				return Element.Fail((Mapping.*NameMember).ToString() + " is mapped to " + Mapping.Key.ToString() + " already, at " + FContentError::Where(*Entries[Index]));
			}
		}
		return true;
	}
}

bool FInputConfig::ReadEngineConfig(const FJsonValue& EngineConfig, FInputMappings& OutMappings, FString& OutError)
{
	OutMappings = FInputMappings();
	const FJsonValue* Section = EngineConfig.Find("Input");
	if (!Section)
	{
		return true;
	}
	const FContentReader Reader(OutError);
	FContentObject Input;
	if (!Reader.Read(*Section, "Input").ReadObject(Input, "an object", "the input configuration", { "ActionMappings", "AxisMappings" }))
	{
		return false;
	}
	FInputMappings Mappings;
	TArray<const FJsonValue*> ActionEntries;
	const bool bActionsRead = Input.Optional("ActionMappings").ForEachElement("an array of action mappings", [&](const FContentValue& Element, int32)
	{
		FContentObject Entry;
		FInputActionKeyMapping Mapping;
		if (!Element.ReadObject(Entry, "an action mapping {\"ActionName\", \"Key\"}", "an action mapping", { "ActionName", "Key" }) ||
			!ReadMappingName(Entry.Required("ActionName"), "an action", Mapping.ActionName) ||
			!ReadMappedKey(Entry.Required("Key"), true, Mapping.Key))
		{
			return false;
		}
		if (!CheckNotRepeated(Mappings.ActionMappings, ActionEntries, &FInputActionKeyMapping::ActionName, Mapping, Element))
		{
			return false;
		}
		Mappings.ActionMappings.Add(Mapping);
		ActionEntries.Add(&Element.GetJson());
		return true;
	});
	if (!bActionsRead)
	{
		return false;
	}
	TArray<const FJsonValue*> AxisEntries;
	const bool bAxesRead = Input.Optional("AxisMappings").ForEachElement("an array of axis mappings", [&](const FContentValue& Element, int32)
	{
		FContentObject Entry;
		FInputAxisKeyMapping Mapping;
		if (!Element.ReadObject(Entry, "an axis mapping {\"AxisName\", \"Key\", \"Scale\"}", "an axis mapping", { "AxisName", "Key", "Scale" }) ||
			!ReadMappingName(Entry.Required("AxisName"), "an axis", Mapping.AxisName) ||
			!ReadMappedKey(Entry.Required("Key"), false, Mapping.Key) ||
			!Entry.Optional("Scale").Read(Mapping.Scale))
		{
			return false;
		}
		// The same key twice would count twice in the axis's sum.
		if (!CheckNotRepeated(Mappings.AxisMappings, AxisEntries, &FInputAxisKeyMapping::AxisName, Mapping, Element))
		{
			return false;
		}
		Mappings.AxisMappings.Add(Mapping);
		AxisEntries.Add(&Element.GetJson());
		return true;
	});
	if (!bAxesRead)
	{
		return false;
	}
	OutMappings = MoveTemp(Mappings);
	return true;
}

void FInputConfig::Install(FInputMappings Mappings)
{
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	Settings->ActionMappings = MoveTemp(Mappings.ActionMappings);
	Settings->AxisMappings = MoveTemp(Mappings.AxisMappings);
}
