// Parses "Type": "Map" assets into FMapData when they load: keys, actor classes (loaded and checked as placeable),
// unique names, transforms, tags and attach parents. Values that may name other actors are checked when the map is
// loaded into a world (FMapLoader).
//   { "Type": "Map", "WorldSettings": { "Property": value }, "GameMode": "/Game/Blueprints/BP_GameMode",
//     "Actors": [ { "Name": "Start", "Class": "/Script/Engine.PlayerStart", "Location": [..], "Rotation": {..},
//                   "Scale": [..], "Tags": ["Name"], "Properties": {..}, "Components": { "Sub": {..} },
//                   "AttachTo": "OtherActor", "Socket": "Name", "Script": [..] } ],
//     "Script": [..] }
// A placed actor's "Script" applies to that actor; the map's own "Script" holds the level bindings (see
// FScriptReader). Both are checked when the map is loaded into a world, where they may name any placed actor.

#include "Assets/AssetKindRegistration.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Maps/MapData.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"

#include <vector>

namespace
{
	bool ReadActor(const FContentValue& Element, const FMapData& Map, FPlacedActorData& Out)
	{
		FContentObject Entry;
		if (!Element.ReadObject(Entry, "an object {\"Name\", \"Class\", ...}", "a placed actor",
				{ "Name", "Class", "Location", "Rotation", "Scale", "Tags", "Properties", "Components", "AttachTo", "Socket", "Script" }) ||
			!Entry.Required("Name").ReadObjectName(Out.Name, "actor"))
		{
			return false;
		}
		Out.Entry = &Entry.AsValue().GetJson();
		const FContentValue Name = Entry.Required("Name");
		const int32 Existing = Map.FindActor(Out.Name);
		if (Existing != INDEX_NONE)
		{
			return Name.Fail("another actor is named " + FContentError::Quote(Name.GetJson().AsString()) + " (" + FContentError::Where(*Map.Actors[Existing].Entry) + ")");
		}
		// Past its name, an actor is called by it.
		const FContentObject Actor = Entry.WithField(Out.Name.ToString());

		const FContentValue ClassValue = Actor.Required("Class");
		if (!ClassValue.ReadClass(Out.Class, AActor::StaticClass()))
		{
			return false;
		}
		if (Out.Class->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable))
		{
			return ClassValue.Fail("class " + Out.Class->GetName() + (Out.Class->HasAnyClassFlags(CLASS_Abstract) ? " is abstract" : " is not placeable"));
		}
		if (!Actor.Optional("Location").Read(Out.Location) || !Actor.Optional("Rotation").Read(Out.Rotation) || !Actor.Optional("Scale").Read(Out.Scale))
		{
			return false;
		}
		const FContentValue Tags = Actor.Optional("Tags");
		TArray<FName> TagNames;
		const bool bTagsRead = Tags.ForEachElement("an array of names", [&TagNames](const FContentValue& Tag, int32)
		{
			FName TagName;
			if (!Tag.Read(TagName))
			{
				return false;
			}
			TagNames.Add(TagName);
			return true;
		});
		if (!bTagsRead)
		{
			return false;
		}
		if (Tags.IsPresent())
		{
			Out.Tags = TagNames;
		}

		FContentObject Properties;
		FContentObject Components;
		if (!Actor.Optional("Properties").ReadObject(Properties, "an object of property values") ||
			!Actor.Optional("Components").ReadObject(Components, "an object of values per component"))
		{
			return false;
		}
		// Values per component are named after the actor and the component: "Lamp.Sphere.bVisible".
		const bool bComponentsRead = Components.ForEachMember([&Actor](const FJsonMember& Member, const FContentValue& Values)
		{
			FContentObject Unused;
			return Values.WithField(Actor.GetField() + "." + FString(Member.Key)).ReadObject(Unused, "an object of property values");
		});
		if (!bComponentsRead)
		{
			return false;
		}
		Out.Properties = Properties.IsPresent() ? &Properties.AsValue().GetJson() : nullptr;
		Out.Components = Components.IsPresent() ? &Components.AsValue().GetJson() : nullptr;
		Out.Script = Actor.Has("Script") ? &Actor.Required("Script").GetJson() : nullptr;

		const FContentValue AttachTo = Actor.Optional("AttachTo");
		const FContentValue Socket = Actor.Optional("Socket");
		if (!AttachTo.Read(Out.AttachTo) || !Socket.Read(Out.Socket))
		{
			return false;
		}
		if (AttachTo.IsPresent() && Out.AttachTo.IsNone() && !AttachTo.GetJson().AsString().empty())
		{
			return AttachTo.Fail("\"None\" names no actor; leave \"AttachTo\" out for no attach parent");
		}
		if (Out.AttachTo.IsNone() && !Out.Socket.IsNone())
		{
			return Socket.Fail("a socket needs an \"AttachTo\" parent");
		}
		return true;
	}

	/**
	 * Every attach parent names another actor of the map, and no chain of them comes back on itself. Each actor's
	 * chain is walked once in all: a walk stops where an earlier one has been.
	 */
	bool CheckAttachParents(const FContentReader& Reader, const FMapData& Map)
	{
		enum class EVisit : uint8 { NotYet, OnThisWalk, Done };
		std::vector<EVisit> Visits(static_cast<size_t>(Map.Actors.Num()), EVisit::NotYet);
		std::vector<int32> Walk;
		for (int32 Index = 0; Index < Map.Actors.Num(); ++Index)
		{
			const FPlacedActorData& Actor = Map.Actors[Index];
			if (Actor.AttachTo.IsNone())
			{
				continue;
			}
			const FContentValue Value = Reader.Read(*Actor.Entry->Find("AttachTo"), Actor.Name.ToString() + ".AttachTo");
			if (Map.FindActor(Actor.AttachTo) == INDEX_NONE)
			{
				return Value.Fail("no actor of the map is named " + FContentError::Quote(Value.GetJson().AsString()));
			}
			Walk.clear();
			for (int32 Step = Index; Step != INDEX_NONE && Visits[static_cast<size_t>(Step)] != EVisit::Done;)
			{
				if (Visits[static_cast<size_t>(Step)] == EVisit::OnThisWalk)
				{
					return Value.Fail("attaching to " + FContentError::Quote(Value.GetJson().AsString()) + " makes a loop of attach parents");
				}
				Visits[static_cast<size_t>(Step)] = EVisit::OnThisWalk;
				Walk.push_back(Step);
				const FName Next = Map.Actors[Step].AttachTo;
				// A parent the map lacks ends the chain here; that actor's own turn reports it.
				Step = Next.IsNone() ? INDEX_NONE : Map.FindActor(Next);
			}
			for (const int32 Walked : Walk)
			{
				Visits[static_cast<size_t>(Walked)] = EVisit::Done;
			}
		}
		return true;
	}

	bool BuildMap(FAssetLoadContext& Context, FString& OutError)
	{
		const FContentReader Reader(Context, OutError);
		FContentObject Root;
		if (!Reader.ReadRoot(Root, "a Map asset", { "Type", "WorldSettings", "GameMode", "Actors", "Script" }))
		{
			return false;
		}
		auto Map = std::make_shared<FMapData>();
		Map->Path = Context.Path.PackageName;
		Map->MapName = Context.Path.AssetName;
		Map->FileName = Context.File.DisplayName;
		Map->Document = Context.Document;

		FContentObject WorldSettings;
		if (!Root.Optional("WorldSettings").ReadObject(WorldSettings, "an object of property values"))
		{
			return false;
		}
		Map->WorldSettings = WorldSettings.IsPresent() ? &WorldSettings.AsValue().GetJson() : nullptr;
		Map->Script = Root.Has("Script") ? &Root.Required("Script").GetJson() : nullptr;
		const FContentValue GameMode = Root.Optional("GameMode").NullAsLeftOut();
		if (GameMode.IsPresent())
		{
			if (WorldSettings.Has("DefaultGameMode"))
			{
				return GameMode.Fail("the map names its game mode twice (also as WorldSettings.DefaultGameMode)");
			}
			UClass* Class = nullptr;
			if (!GameMode.ReadClass(Class, AGameModeBase::StaticClass()))
			{
				return false;
			}
			Map->SetGameModeOverride(Class);
		}
		const bool bActorsRead = Root.Optional("Actors").ForEachElement("an array of placed actors", [&Map](const FContentValue& Element, int32)
		{
			FPlacedActorData Actor;
			if (!ReadActor(Element, *Map, Actor))
			{
				return false;
			}
			Map->AddActor(MoveTemp(Actor));
			return true;
		});
		if (!bActorsRead || !CheckAttachParents(Reader, *Map))
		{
			return false;
		}
		Context.Data = Map;
		return true;
	}

	const FAssetKindRegistration MapKind(TEXT("Map"), &BuildMap);
}
