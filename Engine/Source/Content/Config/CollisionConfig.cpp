#include "Config/CollisionConfig.h"

#include "Assets/ContentSyntax.h"
#include "Engine/CollisionProfile.h"
#include "Json/JsonGrammar.h"
#include "Json/JsonValue.h"

#include <optional>
#include <string>
#include <utility>

namespace
{
	constexpr int32 FirstProjectChannel = 14;
	constexpr int32 LastProjectChannel = 31;

	FString Quoted(const std::string& Text)
	{
		return FString(FJsonGrammar::Quote(Text));
	}

	bool ReadString(const FJsonValue& Value, const FString& Label, std::string& Out, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(Value, EJsonKind::String, Label, "a string", OutError))
		{
			return false;
		}
		Out = Value.AsString();
		return true;
	}

	bool ReadResponse(const FJsonValue& Value, const FString& Label, ECollisionResponse& Out, FString& OutError)
	{
		static const std::pair<const char*, ECollisionResponse> Names[] = { { "Ignore", ECR_Ignore }, { "Overlap", ECR_Overlap }, { "Block", ECR_Block } };
		if (Value.IsString())
		{
			for (const auto& [Name, Response] : Names)
			{
				if (Value.AsString() == Name)
				{
					Out = Response;
					return true;
				}
			}
		}
		OutError = FContentSyntax::ErrorAt(Value, Label, "expected a response (Ignore, Overlap or Block)");
		return false;
	}

	bool ReadCollisionEnabled(const FJsonValue& Value, const FString& Label, ECollisionEnabled::Type& Out, FString& OutError)
	{
		static const std::pair<const char*, ECollisionEnabled::Type> Names[] = {
			{ "NoCollision", ECollisionEnabled::NoCollision }, { "QueryOnly", ECollisionEnabled::QueryOnly },
			{ "PhysicsOnly", ECollisionEnabled::PhysicsOnly }, { "QueryAndPhysics", ECollisionEnabled::QueryAndPhysics },
		};
		if (Value.IsString())
		{
			for (const auto& [Name, Mode] : Names)
			{
				if (Value.AsString() == Name)
				{
					Out = Mode;
					return true;
				}
			}
		}
		OutError = FContentSyntax::ErrorAt(Value, Label, "expected a collision mode (NoCollision, QueryOnly, PhysicsOnly or QueryAndPhysics)");
		return false;
	}

	/** Channel names as the configuration knows them: the engine's and those of the channels read so far. */
	struct FChannelNames
	{
		TArray<TPair<FString, ECollisionChannel>> Names;

		FChannelNames()
		{
			for (int32 Index = 0; Index < FirstProjectChannel; ++Index)
			{
				const ECollisionChannel Channel = static_cast<ECollisionChannel>(Index);
				Names.Add({ UCollisionProfile::Get()->GetChannelName(Channel).ToString(), Channel });
			}
		}

		const ECollisionChannel* Find(const std::string& Name) const
		{
			for (const TPair<FString, ECollisionChannel>& Entry : Names)
			{
				if (Entry.Key.Equals(FString(Name), ESearchCase::CaseSensitive))
				{
					return &Entry.Value;
				}
			}
			return nullptr;
		}

		bool Read(const FJsonValue& Value, const FString& Label, ECollisionChannel& Out, FString& OutError) const
		{
			std::string Name;
			if (!ReadString(Value, Label, Name, OutError))
			{
				return false;
			}
			if (const ECollisionChannel* Channel = Find(Name))
			{
				Out = *Channel;
				return true;
			}
			OutError = FContentSyntax::ErrorAt(Value, Label, "unknown channel " + Quoted(Name));
			return false;
		}
	};

	bool ReadChannels(const FJsonValue& List, FChannelNames& Names, FCollisionSettings& Out, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(List, EJsonKind::Array, "Collision.Channels", "an array of channels", OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			const FJsonValue& Entry = List.GetElements()[static_cast<size_t>(Index)];
			const FString Label = "Collision.Channels[" + FString::FromInt(Index) + "]";
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "an object", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Channel", "Name", "Type", "DefaultResponse" }, "a channel", OutError))
			{
				return false;
			}
			const FJsonValue* Number = Entry.Find("Channel");
			const FJsonValue* Name = Entry.Find("Name");
			const FJsonValue* Type = Entry.Find("Type");
			if (!Number || !Name || !Type)
			{
				OutError = FContentSyntax::ErrorAt(Entry, Label, "a channel needs \"Channel\", \"Name\" and \"Type\"");
				return false;
			}
			const std::optional<int32> ChannelNumber = Number->IsNumber() ? Number->AsInteger<int32>() : std::nullopt;
			if (!ChannelNumber || *ChannelNumber < FirstProjectChannel || *ChannelNumber > LastProjectChannel)
			{
				OutError = FContentSyntax::ErrorAt(*Number, Label + ".Channel", "expected a project channel number from 14 to 31");
				return false;
			}
			FCustomChannelSetup Setup;
			Setup.Channel = static_cast<ECollisionChannel>(*ChannelNumber);
			if (Out.Channels.ContainsByPredicate([&Setup](const FCustomChannelSetup& Each) { return Each.Channel == Setup.Channel; }))
			{
				OutError = FContentSyntax::ErrorAt(*Number, Label + ".Channel", "channel " + FString::FromInt(*ChannelNumber) + " is defined twice");
				return false;
			}
			std::string NameText;
			if (!ReadString(*Name, Label + ".Name", NameText, OutError))
			{
				return false;
			}
			if (!FContentSyntax::IsValidObjectName(NameText))
			{
				OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", "expected a name of letters, digits, '_' and '-'");
				return false;
			}
			if (Names.Find(NameText))
			{
				OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", "the channel name " + Quoted(NameText) + " is taken");
				return false;
			}
			Setup.Name = FName(std::string_view(NameText));
			std::string TypeText;
			if (!ReadString(*Type, Label + ".Type", TypeText, OutError))
			{
				return false;
			}
			if (TypeText != "Object" && TypeText != "Trace")
			{
				OutError = FContentSyntax::ErrorAt(*Type, Label + ".Type", "expected \"Object\" or \"Trace\"");
				return false;
			}
			Setup.bTraceType = TypeText == "Trace";
			if (const FJsonValue* Default = Entry.Find("DefaultResponse"); Default && !ReadResponse(*Default, Label + ".DefaultResponse", Setup.DefaultResponse, OutError))
			{
				return false;
			}
			Names.Names.Add({ FString(NameText), Setup.Channel });
			Out.Channels.Add(Setup);
		}
		return true;
	}

	bool ReadProfiles(const FJsonValue& List, const FChannelNames& Names, FCollisionSettings& Out, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(List, EJsonKind::Array, "Collision.Profiles", "an array of profiles", OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			const FJsonValue& Entry = List.GetElements()[static_cast<size_t>(Index)];
			FString Label = "Collision.Profiles[" + FString::FromInt(Index) + "]";
			if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "an object", OutError) ||
				!FContentSyntax::CheckKeys(Entry, { "Name", "CollisionEnabled", "ObjectType", "DefaultResponse", "Responses", "HelpMessage" }, "a profile", OutError))
			{
				return false;
			}
			const FJsonValue* Name = Entry.Find("Name");
			if (!Name)
			{
				OutError = FContentSyntax::ErrorAt(Entry, Label, "a profile needs a \"Name\"");
				return false;
			}
			std::string NameText;
			if (!ReadString(*Name, Label + ".Name", NameText, OutError))
			{
				return false;
			}
			if (!FContentSyntax::IsValidObjectName(NameText) || NameText == "Custom")
			{
				OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", "expected a profile name of letters, digits, '_' and '-' (not \"Custom\")");
				return false;
			}
			FCollisionProfileSetup Setup;
			Setup.Name = FName(std::string_view(NameText));
			if (Out.Profiles.ContainsByPredicate([&Setup](const FCollisionProfileSetup& Each) { return Each.Name == Setup.Name; }))
			{
				OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", "the profile " + Quoted(NameText) + " is defined twice");
				return false;
			}
			Label = "Collision.Profiles." + FString(NameText);
			const bool bBuiltIn = UCollisionProfile::Get()->IsBuiltInProfile(Setup.Name);
			if (!bBuiltIn && (!Entry.Find("CollisionEnabled") || !Entry.Find("ObjectType")))
			{
				OutError = FContentSyntax::ErrorAt(Entry, Label, "a new profile needs \"CollisionEnabled\" and \"ObjectType\"");
				return false;
			}
			if (const FJsonValue* Enabled = Entry.Find("CollisionEnabled"))
			{
				if (!ReadCollisionEnabled(*Enabled, Label + ".CollisionEnabled", Setup.CollisionEnabled, OutError))
				{
					return false;
				}
				Setup.bHasCollisionEnabled = true;
			}
			if (const FJsonValue* ObjectType = Entry.Find("ObjectType"))
			{
				if (!Names.Read(*ObjectType, Label + ".ObjectType", Setup.ObjectType, OutError))
				{
					return false;
				}
				Setup.bHasObjectType = true;
			}
			if (const FJsonValue* Default = Entry.Find("DefaultResponse"))
			{
				if (!ReadResponse(*Default, Label + ".DefaultResponse", Setup.DefaultResponse, OutError))
				{
					return false;
				}
				Setup.bHasDefaultResponse = true;
			}
			if (const FJsonValue* Responses = Entry.Find("Responses"))
			{
				if (!FContentSyntax::CheckKind(*Responses, EJsonKind::Object, Label + ".Responses", "an object of channel responses", OutError))
				{
					return false;
				}
				for (const FJsonMember& Member : Responses->GetMembers())
				{
					const ECollisionChannel* Channel = Names.Find(Member.Key);
					if (!Channel)
					{
						OutError = FContentSyntax::ErrorAtKey(Member, "unknown channel " + Quoted(Member.Key) + " in " + Label + ".Responses");
						return false;
					}
					ECollisionResponse Response = ECR_Block;
					if (!ReadResponse(Member.Value, Label + ".Responses." + FString(Member.Key), Response, OutError))
					{
						return false;
					}
					Setup.Responses.Add({ *Channel, Response });
				}
			}
			if (const FJsonValue* Help = Entry.Find("HelpMessage"))
			{
				std::string HelpText;
				if (!ReadString(*Help, Label + ".HelpMessage", HelpText, OutError))
				{
					return false;
				}
				Setup.HelpMessage = FString(HelpText);
			}
			Out.Profiles.Add(Setup);
		}
		return true;
	}

	bool ReadQueryMapping(const FJsonValue& List, const FString& Label, const FChannelNames& Names, bool bTrace, const FCollisionSettings& Settings, TArray<ECollisionChannel>& Out, FString& OutError)
	{
		if (!FContentSyntax::CheckKind(List, EJsonKind::Array, Label, "an array of channel names", OutError))
		{
			return false;
		}
		if (List.Num() > 32)
		{
			OutError = FContentSyntax::ErrorAt(List, Label, "at most 32 channels can be mapped");
			return false;
		}
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			const FJsonValue& Entry = List.GetElements()[static_cast<size_t>(Index)];
			const FString EntryLabel = Label + "[" + FString::FromInt(Index) + "]";
			ECollisionChannel Channel = ECC_WorldStatic;
			if (!Names.Read(Entry, EntryLabel, Channel, OutError))
			{
				return false;
			}
			const FCustomChannelSetup* Custom = Settings.Channels.FindByPredicate([Channel](const FCustomChannelSetup& Each) { return Each.Channel == Channel; });
			const bool bIsTrace = Custom ? Custom->bTraceType : UCollisionProfile::Get()->IsTraceChannel(Channel);
			if (bIsTrace != bTrace)
			{
				OutError = FContentSyntax::ErrorAt(Entry, EntryLabel, FString(bTrace ? "expected a trace channel" : "expected an object channel"));
				return false;
			}
			Out.Add(Channel);
		}
		return true;
	}
}

bool FCollisionConfig::Read(const FJsonValue& Section, FCollisionSettings& OutSettings, FString& OutError)
{
	OutSettings = FCollisionSettings();
	if (!FContentSyntax::CheckKind(Section, EJsonKind::Object, "Collision", "an object", OutError) ||
		!FContentSyntax::CheckKeys(Section, { "Channels", "Profiles", "ObjectTypeQueries", "TraceTypeQueries" }, "the collision configuration", OutError))
	{
		return false;
	}
	FChannelNames Names;
	if (const FJsonValue* Channels = Section.Find("Channels"); Channels && !ReadChannels(*Channels, Names, OutSettings, OutError))
	{
		return false;
	}
	if (const FJsonValue* Profiles = Section.Find("Profiles"); Profiles && !ReadProfiles(*Profiles, Names, OutSettings, OutError))
	{
		return false;
	}
	if (const FJsonValue* Objects = Section.Find("ObjectTypeQueries"); Objects && !ReadQueryMapping(*Objects, "Collision.ObjectTypeQueries", Names, false, OutSettings, OutSettings.ObjectTypeQueries, OutError))
	{
		return false;
	}
	if (const FJsonValue* Traces = Section.Find("TraceTypeQueries"); Traces && !ReadQueryMapping(*Traces, "Collision.TraceTypeQueries", Names, true, OutSettings, OutSettings.TraceTypeQueries, OutError))
	{
		return false;
	}
	return true;
}

bool FCollisionConfig::Load(const FJsonValue& EngineConfig, FString& OutError)
{
	FCollisionSettings Settings;
	if (const FJsonValue* Section = EngineConfig.Find("Collision"); Section && !Read(*Section, Settings, OutError))
	{
		return false;
	}
	UCollisionProfile::Get()->ApplySettings(Settings);
	return true;
}
