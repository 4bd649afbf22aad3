/*
 * Reads the "Collision" section of the engine configuration into an FCollisionSettings and applies
 * it to the collision profile. Channels are read first, because profiles and query mappings refer
 * to them by name through one FChannelNames table that grows with each channel accepted. Reading
 * stops at the first bad entry, and Load applies the settings only after the whole section has
 * passed, so a faulty section leaves the collision profile as it was.
 */
#include "Config/CollisionConfig.h"

#include "Engine/CollisionProfile.h"
#include "Json/JsonValue.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

namespace
{
	// Channels 0 to 13 belong to the engine and 14 to 31 to the project, which leaves room for 18
	// project channels. The error text in ReadChannels spells both limits out and has to change
	// with them.
	constexpr int32 FirstProjectChannel = 14;
	constexpr int32 LastProjectChannel = 31;

	bool ReadResponse(const FContentValue& Value, ECollisionResponse& Out)
	{
		return Value.ReadEnum(Out, { { TEXT("Ignore"), ECR_Ignore }, { TEXT("Overlap"), ECR_Overlap }, { TEXT("Block"), ECR_Block } },
			"a response (Ignore, Overlap or Block)");
	}

	bool ReadCollisionEnabled(const FContentValue& Value, ECollisionEnabled::Type& Out)
	{
		return Value.ReadEnum(Out, {
				{ TEXT("NoCollision"), ECollisionEnabled::NoCollision }, { TEXT("QueryOnly"), ECollisionEnabled::QueryOnly },
				{ TEXT("PhysicsOnly"), ECollisionEnabled::PhysicsOnly }, { TEXT("QueryAndPhysics"), ECollisionEnabled::QueryAndPhysics } },
			"a collision mode (NoCollision, QueryOnly, PhysicsOnly or QueryAndPhysics)");
	}

	/** Channel names as the configuration knows them: the engine's and those of the channels read so far. */
	struct FChannelNames
	{
		// Searched from the front. Channel numbers are unique, so it holds at most 32 entries: 14
		// of the engine and 18 of the project.
		TArray<TPair<FString, ECollisionChannel>> Names;

		FChannelNames()
		{
			// Only the engine's range is taken from the collision profile, so project channels
			// applied by an earlier load do not count as known names here.
			for (int32 Index = 0; Index < FirstProjectChannel; ++Index)
			{
				const ECollisionChannel Channel = static_cast<ECollisionChannel>(Index);
				Names.Add({ UCollisionProfile::Get()->GetChannelName(Channel).ToString(), Channel });
			}
		}

		// Matches case exactly, so "pawn" does not find "Pawn"; null when the name is unknown. The
		// pointer leads into Names and may dangle once a channel is added, so use it at once.
		const ECollisionChannel* Find(const FString& Name) const
		{
			for (const TPair<FString, ECollisionChannel>& Entry : Names)
			{
				if (Entry.Key.Equals(Name, ESearchCase::CaseSensitive))
				{
					return &Entry.Value;
				}
			}
			return nullptr;
		}

		bool Read(const FContentValue& Value, ECollisionChannel& Out) const
		{
			FString Name;
			if (!Value.Read(Name))
			{
				return false;
			}
			if (const ECollisionChannel* Channel = Find(Name))
			{
				Out = *Channel;
				return true;
			}
			return Value.Fail("unknown channel " + FContentError::Quote(Name.View()));
		}
	};

	// Adds each channel to Out and its name to Names only after the entire entry has passed, so
	// the duplicate checks of later entries and the readers that follow see complete channels
	// only.
	bool ReadChannels(const FContentValue& List, FChannelNames& Names, FCollisionSettings& Out)
	{
		return List.ForEachElement("an array of channels", [&](const FContentValue& Element, int32)
		{
			FContentObject Entry;
			if (!Element.ReadObject(Entry, "an object", "a channel", { "Channel", "Name", "Type", "DefaultResponse" }))
			{
				return false;
			}
			if (!Entry.Has("Channel") || !Entry.Has("Name") || !Entry.Has("Type"))
			{
				return Entry.Fail("a channel needs \"Channel\", \"Name\" and \"Type\"");
			}
			const FContentValue Number = Entry.Required("Channel");
			// The integer is asked for only when the value is a number. Anything else becomes an
			// empty optional, which ends in the same message as a number out of range, such as 13
			// or 32.
			const std::optional<int32> ChannelNumber = Number.GetJson().IsNumber() ? Number.GetJson().AsInteger<int32>() : std::nullopt;
			if (!ChannelNumber || *ChannelNumber < FirstProjectChannel || *ChannelNumber > LastProjectChannel)
			{
				return Number.Fail("expected a project channel number from 14 to 31");
			}
			FCustomChannelSetup Setup;
			Setup.Channel = static_cast<ECollisionChannel>(*ChannelNumber);
			if (Out.Channels.ContainsByPredicate([&Setup](const FCustomChannelSetup& Each) { return Each.Channel == Setup.Channel; }))
			{
				return Number.Fail("channel " + FString::FromInt(*ChannelNumber) + " is defined twice");
			}
			const FContentValue Name = Entry.Required("Name");
			FString NameText;
			if (!Name.Read(NameText))
			{
				return false;
			}
			if (!FContentValue::IsValidObjectName(NameText.View()))
			{
				return Name.Fail("expected a name of letters, digits, '_' and '-' (not \"None\")");
			}
			// Names holds the engine's channels as well as those read so far, so a project channel
			// cannot take an engine name. Find returns the first match, so a second channel of the
			// same name could never be reached.
			if (Names.Find(NameText))
			{
				return Name.Fail("the channel name " + FContentError::Quote(NameText.View()) + " is taken");
			}
			Setup.Name = FName(NameText);
			const FContentValue Type = Entry.Required("Type");
			FString TypeText;
			if (!Type.Read(TypeText))
			{
				return false;
			}
			// Has to come before the flag is set: bTraceType only tells "Trace" from everything
			// else, so a misspelt type would pass as an object channel.
			if (!TypeText.Equals("Object") && !TypeText.Equals("Trace"))
			{
				return Type.Fail("expected \"Object\" or \"Trace\"");
			}
			Setup.bTraceType = TypeText.Equals("Trace");
			if (!ReadResponse(Entry.Optional("DefaultResponse"), Setup.DefaultResponse))
			{
				return false;
			}
			Names.Names.Add({ NameText, Setup.Channel });
			Out.Channels.Add(Setup);
			return true;
		});
	}

	// Reads one profile, either a new one or changes to a built-in one, and adds it to Out once
	// all its keys have passed. Needs the finished channel table, since "ObjectType" and the keys
	// of "Responses" are channel names.
	bool ReadProfile(const FContentValue& Element, const FChannelNames& Names, FCollisionSettings& Out)
	{
		FContentObject Entry;
		if (!Element.ReadObject(Entry, "an object", "a profile", { "Name", "CollisionEnabled", "ObjectType", "DefaultResponse", "Responses", "HelpMessage" }))
		{
			return false;
		}
		if (!Entry.Has("Name"))
		{
			return Entry.Fail("a profile needs a \"Name\"");
		}
		const FContentValue Name = Entry.Required("Name");
		FString NameText;
		if (!Name.Read(NameText))
		{
			return false;
		}
		if (!FContentValue::IsValidObjectName(NameText.View()) || NameText.Equals("Custom"))
		{
			return Name.Fail("expected a profile name of letters, digits, '_' and '-' (not \"Custom\")");
		}
		FCollisionProfileSetup Setup;
		Setup.Name = FName(NameText);
		// Looks only at profiles of this configuration. The name of a built-in profile is no
		// duplicate; it marks the entry as a change to that profile.
		if (Out.Profiles.ContainsByPredicate([&Setup](const FCollisionProfileSetup& Each) { return Each.Name == Setup.Name; }))
		{
			return Name.Fail("the profile " + FContentError::Quote(NameText.View()) + " is defined twice");
		}
		// Past its name, a profile is called by it.
		const FContentObject Profile = Entry.WithField("Collision.Profiles." + NameText);
		// A built-in profile may be given in part, for example with just "Name" and "Responses". A
		// new one has nothing to fall back on, so it must state its mode and object type.
		const bool bBuiltIn = UCollisionProfile::Get()->IsBuiltInProfile(Setup.Name);
		if (!bBuiltIn && (!Profile.Has("CollisionEnabled") || !Profile.Has("ObjectType")))
		{
			return Profile.Fail("a new profile needs \"CollisionEnabled\" and \"ObjectType\"");
		}
		const FContentValue Enabled = Profile.Optional("CollisionEnabled");
		const FContentValue ObjectType = Profile.Optional("ObjectType");
		const FContentValue Default = Profile.Optional("DefaultResponse");
		// The object type is looked up only when the key is present, because FChannelNames::Read
		// succeeds only for a known channel name.
		if (!ReadCollisionEnabled(Enabled, Setup.CollisionEnabled) ||
			(ObjectType.IsPresent() && !Names.Read(ObjectType, Setup.ObjectType)) ||
			!ReadResponse(Default, Setup.DefaultResponse))
		{
			return false;
		}
		// Setup's fields hold a value whether or not the key was given, so these flags are what
		// tells a stated value from a default left in place.
		Setup.bHasCollisionEnabled = Enabled.IsPresent();
		Setup.bHasObjectType = ObjectType.IsPresent();
		Setup.bHasDefaultResponse = Default.IsPresent();

		FContentObject Responses;
		if (!Profile.Optional("Responses").ReadObject(Responses, "an object of channel responses"))
		{
			return false;
		}
		const bool bResponsesRead = Responses.ForEachMember([&](const FJsonMember& Member, const FContentValue& Value)
		{
			const ECollisionChannel* Channel = Names.Find(FString(Member.Key));
			// The key itself is the channel name, so an unknown one is reported at the key and not
			// at its response.
			if (!Channel)
			{
				return Responses.FailAtKey(Member, "unknown channel " + FContentError::Quote(Member.Key) + " in " + Responses.GetField());
			}
			ECollisionResponse Response = ECR_Block;
			if (!ReadResponse(Value, Response))
			{
				return false;
			}
			Setup.Responses.Add({ *Channel, Response });
			return true;
		});
		if (!bResponsesRead || !Profile.Optional("HelpMessage").Read(Setup.HelpMessage))
		{
			return false;
		}
		Out.Profiles.Add(Setup);
		return true;
	}

	// Reads a list of channel names into Out in the order written. With bTrace set each must be a
	// trace channel, otherwise each must be an object channel.
	bool ReadQueryMapping(const FContentValue& List, const FChannelNames& Names, bool bTrace, const FCollisionSettings& Settings, TArray<ECollisionChannel>& Out)
	{
		// The kind is tested before Num, so a value that is not an array falls through to
		// ForEachElement, which is told what was expected. A list of 32 passes and one of 33
		// fails.
		if (List.IsPresent() && List.GetJson().IsArray() && List.Num() > 32)
		{
			return List.Fail("at most 32 channels can be mapped");
		}
		return List.ForEachElement("an array of channel names", [&](const FContentValue& Entry, int32)
		{
			ECollisionChannel Channel = ECC_WorldStatic;
			if (!Names.Read(Entry, Channel))
			{
				return false;
			}
			// Channels of this section have not been applied to the collision profile yet, so
			// their type comes from Settings; the profile is asked only about the others. A
			// channel 14 of "Type": "Trace" is found here, and listing it under
			// "ObjectTypeQueries" fails with "expected an object channel".
			const FCustomChannelSetup* Custom = Settings.Channels.FindByPredicate([Channel](const FCustomChannelSetup& Each) { return Each.Channel == Channel; });
			const bool bIsTrace = Custom ? Custom->bTraceType : UCollisionProfile::Get()->IsTraceChannel(Channel);
			if (bIsTrace != bTrace)
			{
				return Entry.Fail(bTrace ? "expected a trace channel" : "expected an object channel");
			}
			Out.Add(Channel);
			return true;
		});
	}
}

bool FCollisionConfig::Read(const FJsonValue& Section, FCollisionSettings& OutSettings, FString& OutError)
{
	// Drops whatever the caller had in the settings. After a failure they hold the entries read up
	// to that point, so use them only when this returns true.
	OutSettings = FCollisionSettings();
	const FContentReader Reader(OutError);
	FContentObject Collision;
	FChannelNames Names;
	if (!Reader.Read(Section, "Collision").ReadObject(Collision, "an object", "the collision configuration", { "Channels", "Profiles", "ObjectTypeQueries", "TraceTypeQueries" }) ||
		!ReadChannels(Collision.Optional("Channels"), Names, OutSettings))
	{
		return false;
	}
	const bool bProfilesRead = Collision.Optional("Profiles").ForEachElement("an array of profiles", [&](const FContentValue& Element, int32)
	{
		return ReadProfile(Element, Names, OutSettings);
	});
	// The && chain stops at the first failure, so no later reader runs and OutError keeps the
	// first error.
	return bProfilesRead &&
		ReadQueryMapping(Collision.Optional("ObjectTypeQueries"), Names, false, OutSettings, OutSettings.ObjectTypeQueries) &&
		ReadQueryMapping(Collision.Optional("TraceTypeQueries"), Names, true, OutSettings, OutSettings.TraceTypeQueries);
}

bool FCollisionConfig::Load(const FJsonValue& EngineConfig, FString& OutError)
{
	FCollisionSettings Settings;
	// A configuration without the section is no error: the default settings are then applied,
	// rather than the call being skipped.
	if (const FJsonValue* Section = EngineConfig.Find("Collision"); Section && !Read(*Section, Settings, OutError))
	{
		return false;
	}
	UCollisionProfile::Get()->ApplySettings(Settings);
	return true;
}
