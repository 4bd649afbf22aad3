#include "Maps/MapFactory.h"

#include "Assets/ContentSyntax.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Json/JsonError.h"
#include "Json/JsonGrammar.h"
#include "Maps/MapData.h"
#include "Properties/PropertyValueReader.h"

namespace
{
	FString Quoted(std::string_view Text)
	{
		return FString(FJsonGrammar::Quote(Text));
	}

	bool ReadActor(const FJsonValue& Entry, int32 Index, const FMapData& Map, FAssetLoadContext& Context, FPlacedActorData& Out, FString& OutError)
	{
		FString Label = "Actors[" + FString::FromInt(Index) + "]";
		if (!FContentSyntax::CheckKind(Entry, EJsonKind::Object, Label, "an object {\"Name\", \"Class\", ...}", OutError) ||
			!FContentSyntax::CheckKeys(Entry, { "Name", "Class", "Location", "Rotation", "Scale", "Tags", "Properties", "Components", "AttachTo", "Socket" }, "a placed actor", OutError))
		{
			return false;
		}
		Out.Entry = &Entry;

		const FJsonValue* Name = Entry.Find("Name");
		if (!Name)
		{
			OutError = FString(FJsonError::At(Entry, Label.ToStdString() + ": missing key \"Name\""));
			return false;
		}
		if (!FContentSyntax::CheckKind(*Name, EJsonKind::String, Label + ".Name", "a string", OutError))
		{
			return false;
		}
		if (!FContentSyntax::IsValidObjectName(Name->AsString()))
		{
			OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", Quoted(Name->AsString()) + " is no valid actor name (letters, digits, '_' and '-')");
			return false;
		}
		Out.Name = FName(std::string_view(Name->AsString()));
		const int32 Existing = Map.FindActor(Out.Name);
		if (Existing != INDEX_NONE)
		{
			OutError = FContentSyntax::ErrorAt(*Name, Label + ".Name", "another actor is named " + Quoted(Name->AsString()) + " (" + FString(Map.Actors[Existing].Entry->GetLocation().ToString()) + ")");
			return false;
		}
		Label = Out.Name.ToString();

		const FJsonValue* ClassValue = Entry.Find("Class");
		if (!ClassValue)
		{
			OutError = FString(FJsonError::At(Entry, Label.ToStdString() + ": missing key \"Class\""));
			return false;
		}
		Out.Class = FContentSyntax::ReadClass(*ClassValue, Label + ".Class", AActor::StaticClass(), OutError, &Context);
		if (!Out.Class)
		{
			return false;
		}
		if (Out.Class->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable))
		{
			OutError = FContentSyntax::ErrorAt(*ClassValue, Label + ".Class", "class " + Out.Class->GetName() + (Out.Class->HasAnyClassFlags(CLASS_Abstract) ? " is abstract" : " is not placeable"));
			return false;
		}

		if (const FJsonValue* Location = Entry.Find("Location"))
		{
			FVector Vector;
			if (!FPropertyValueReader::ReadVector(*Location, Label + ".Location", Vector, OutError))
			{
				return false;
			}
			Out.Location = Vector;
		}
		if (const FJsonValue* Rotation = Entry.Find("Rotation"))
		{
			FRotator Rotator = FRotator::ZeroRotator;
			if (!FPropertyValueReader::ReadRotator(*Rotation, Label + ".Rotation", Rotator, OutError))
			{
				return false;
			}
			Out.Rotation = Rotator;
		}
		if (const FJsonValue* Scale = Entry.Find("Scale"))
		{
			FVector Vector;
			if (!FPropertyValueReader::ReadVector(*Scale, Label + ".Scale", Vector, OutError))
			{
				return false;
			}
			Out.Scale = Vector;
		}
		if (const FJsonValue* Tags = Entry.Find("Tags"))
		{
			if (!FContentSyntax::CheckKind(*Tags, EJsonKind::Array, Label + ".Tags", "an array of names", OutError))
			{
				return false;
			}
			TArray<FName> Names;
			for (int32 TagIndex = 0; TagIndex < Tags->Num(); ++TagIndex)
			{
				const FJsonValue& Tag = Tags->GetElements()[static_cast<size_t>(TagIndex)];
				if (!FContentSyntax::CheckKind(Tag, EJsonKind::String, Label + ".Tags[" + FString::FromInt(TagIndex) + "]", "a string", OutError))
				{
					return false;
				}
				Names.Add(FName(std::string_view(Tag.AsString())));
			}
			Out.Tags = Names;
		}
		if (const FJsonValue* Properties = Entry.Find("Properties"))
		{
			if (!FContentSyntax::CheckKind(*Properties, EJsonKind::Object, Label + ".Properties", "an object of property values", OutError))
			{
				return false;
			}
			Out.Properties = Properties;
		}
		if (const FJsonValue* Components = Entry.Find("Components"))
		{
			if (!FContentSyntax::CheckKind(*Components, EJsonKind::Object, Label + ".Components", "an object of values per component", OutError))
			{
				return false;
			}
			for (const FJsonMember& Member : Components->GetMembers())
			{
				if (!FContentSyntax::CheckKind(Member.Value, EJsonKind::Object, Label + "." + FString(Member.Key), "an object of property values", OutError))
				{
					return false;
				}
			}
			Out.Components = Components;
		}
		for (const char* Key : { "AttachTo", "Socket" })
		{
			if (const FJsonValue* Text = Entry.Find(Key))
			{
				if (!FContentSyntax::CheckKind(*Text, EJsonKind::String, Label + "." + Key, "a string", OutError))
				{
					return false;
				}
				(std::string_view(Key) == "AttachTo" ? Out.AttachTo : Out.Socket) = FName(std::string_view(Text->AsString()));
			}
		}
		if (Out.AttachTo.IsNone() && !Out.Socket.IsNone())
		{
			OutError = FContentSyntax::ErrorAt(*Entry.Find("Socket"), Label + ".Socket", "a socket needs an \"AttachTo\" parent");
			return false;
		}
		return true;
	}

	/** Every attach parent names another actor of the map, and no chain of them comes back to where it started. */
	bool CheckAttachParents(const FMapData& Map, FString& OutError)
	{
		for (const FPlacedActorData& Actor : Map.Actors)
		{
			if (Actor.AttachTo.IsNone())
			{
				continue;
			}
			const FJsonValue& Value = *Actor.Entry->Find("AttachTo");
			const FString Label = Actor.Name.ToString() + ".AttachTo";
			int32 Parent = Map.FindActor(Actor.AttachTo);
			if (Parent == INDEX_NONE)
			{
				OutError = FContentSyntax::ErrorAt(Value, Label, "no actor of the map is named " + Quoted(Value.AsString()));
				return false;
			}
			for (int32 Steps = 0; Parent != INDEX_NONE; ++Steps)
			{
				if (Map.Actors[Parent].Name == Actor.Name || Steps > Map.Actors.Num())
				{
					OutError = FContentSyntax::ErrorAt(Value, Label, "attaching to " + Quoted(Value.AsString()) + " makes a loop of attach parents");
					return false;
				}
				const FName Next = Map.Actors[Parent].AttachTo;
				Parent = Next.IsNone() ? INDEX_NONE : Map.FindActor(Next);
			}
		}
		return true;
	}
}

bool FMapFactory::Build(FAssetLoadContext& Context, FString& OutError)
{
	const FJsonValue& Root = Context.GetRoot();
	if (!FContentSyntax::CheckKeys(Root, { "Type", "WorldSettings", "GameMode", "Actors" }, "a Map asset", OutError))
	{
		return false;
	}
	auto Map = std::make_shared<FMapData>();
	Map->Path = FString(Context.Path.PackageName);
	Map->MapName = FString(Context.Path.AssetName);
	Map->FileName = FString(Context.File.DisplayName);
	Map->Document = Context.Document;

	if (const FJsonValue* WorldSettings = Root.Find("WorldSettings"))
	{
		if (!FContentSyntax::CheckKind(*WorldSettings, EJsonKind::Object, "WorldSettings", "an object of property values", OutError))
		{
			return false;
		}
		Map->WorldSettings = WorldSettings;
	}
	if (const FJsonValue* GameMode = Root.Find("GameMode"); GameMode && !GameMode->IsNull())
	{
		if (Map->WorldSettings && Map->WorldSettings->Find("DefaultGameMode"))
		{
			OutError = FContentSyntax::ErrorAt(*GameMode, "GameMode", "the map names its game mode twice (also as WorldSettings.DefaultGameMode)");
			return false;
		}
		UClass* Class = FContentSyntax::ReadClass(*GameMode, "GameMode", AGameModeBase::StaticClass(), OutError, &Context);
		if (!Class)
		{
			return false;
		}
		Map->SetGameModeOverride(Class);
	}
	if (const FJsonValue* Actors = Root.Find("Actors"))
	{
		if (!FContentSyntax::CheckKind(*Actors, EJsonKind::Array, "Actors", "an array of placed actors", OutError))
		{
			return false;
		}
		for (int32 Index = 0; Index < Actors->Num(); ++Index)
		{
			FPlacedActorData Actor;
			if (!ReadActor(Actors->GetElements()[static_cast<size_t>(Index)], Index, *Map, Context, Actor, OutError))
			{
				return false;
			}
			Map->Actors.Add(MoveTemp(Actor));
		}
	}
	if (!CheckAttachParents(*Map, OutError))
	{
		return false;
	}
	Context.Data = Map;
	return true;
}
