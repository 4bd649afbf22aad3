/*
 * Brings a parsed map into a world in passes over one actor list, each finished before the next
 * begins. LoadMap creates the actors, fills in the world settings, then applies values and
 * transforms, attachments and scripts. The actor made from Map.Actors[i] sits at Actors[i], and
 * the helpers use an index from Map.FindActor on the second list, so both must keep the same
 * order. The first failure ends the load with its message in OutError.
 */
#include "Maps/MapLoader.h"

#include "Assets/AssetLoader.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "Maps/MapData.h"
#include "Properties/PropertyValueReader.h"
#include "Reader/ContentError.h"
#include "Reader/ContentReader.h"
#include "Script/ContentScript.h"
#include "Script/ScriptReader.h"
#include "Script/ScriptRuntime.h"

namespace
{
	/** Bare names in a map's values: placed actors first, then subobjects of the object being valued. */
	FPropertyValueReader MakeReader(const FMapData& Map, const TArray<AActor*>& Actors, UObject* Self)
	{
		// The lambda holds Map and Actors by reference, so the reader must not outlive either of
		// them.
		return FPropertyValueReader([&Map, &Actors, Self](const FString& Name, FString& OutReason) -> UObject*
		{
			const int32 Index = Map.FindActor(FName(Name));
			if (Index != INDEX_NONE)
			{
				return Actors[Index];
			}
			// Reached only when no placed actor has the name, so an actor hides a subobject of the
			// same name. Self is null for level scripts, which leaves placed actors as the only
			// candidates.
			if (UObject* Subobject = Self ? Self->GetDefaultSubobjectByName(FName(Name)) : nullptr)
			{
				return Subobject;
			}
			OutReason = "no placed actor" + FString(Self ? " or subobject of " + Self->GetName() : FString()) + " is named " + FContentError::Quote(Name.View());
			return nullptr;
		});
	}

	// Tags and transform are written after the property and component values, so they win where
	// both set the same thing.
	bool ApplyActorValues(const FMapData& Map, const TArray<AActor*>& Actors, int32 Index, FString& OutError)
	{
		const FPlacedActorData& Data = Map.Actors[Index];
		AActor* Actor = Actors[Index];
		const FString Label = Data.Name.ToString();
		const FContentReader Values(OutError);
		const FPropertyValueReader Reader = MakeReader(Map, Actors, Actor);
		if (Data.Properties && !Reader.ReadProperties(Actor->GetClass(), Actor, Values.Read(*Data.Properties, Label)))
		{
			return false;
		}
		// Stays empty when the entry wrote no components; ReadComponentValues is called either
		// way.
		FContentObject Components;
		// An object: checked when the file was read.
		if (Data.Components)
		{
			Values.Read(*Data.Components, Label).ReadObject(Components, "an object of values per component");
		}
		if (!Reader.ReadComponentValues(Actor, Components, Label, Label + " (" + Actor->GetClass()->GetName() + "; "))
		{
			return false;
		}
		if (Data.Tags)
		{
			Actor->Tags = *Data.Tags;
		}
		if (Data.Location || Data.Rotation || Data.Scale)
		{
			if (!Actor->GetRootComponent())
			{
				// The message is placed at the first transform key that was written: with Rotation
				// and Scale but no Location, it points at Rotation.
				const char* Key = Data.Location ? "Location" : Data.Rotation ? "Rotation" : "Scale";
				return Values.Read(*Data.Entry->Find(Key), Label + "." + Key).Fail("class " + Actor->GetClass()->GetName() + " has no root component to place");
			}
			// The map transform is the root's world transform; parts left out keep the class defaults.
			if (Data.Scale)
			{
				Actor->SetActorScale3D(*Data.Scale);
			}
			if (Data.Rotation)
			{
				Actor->SetActorRotation(*Data.Rotation, ETeleportType::TeleportPhysics);
			}
			if (Data.Location)
			{
				// No sweep, so the actor lands exactly where the map puts it instead of stopping
				// at something in between.
				Actor->SetActorLocation(*Data.Location, false, nullptr, ETeleportType::TeleportPhysics);
			}
		}
		return true;
	}

	/** Reads the placed actors' scripts and the level bindings, which may name any placed actor, and applies them. */
	bool LoadScripts(UWorld* World, const FMapData& Map, const TArray<AActor*>& Actors, FString& OutError)
	{
		const FContentReader Reader(OutError);
		FScriptScope Scope;
		// Read from the world settings, so those and the map's game-mode override must be in place
		// before scripts are loaded.
		Scope.PlayerClass = FScriptReader::FindPlayerClass(World->GetWorldSettings()->DefaultGameMode.Get());
		Scope.FindPlacedActor = [&Map, &Actors](FName Name) -> AActor*
		{
			const int32 Index = Map.FindActor(Name);
			return Index == INDEX_NONE ? nullptr : Actors[Index];
		};
		// Scripts are gathered here and handed over in one call at the end, so a script that fails
		// to read leaves none of this map's scripts registered.
		TArray<TPair<AActor*, TSharedPtr<const FContentScript>>> ActorScripts;
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			const FPlacedActorData& Data = Map.Actors[Index];
			if (!Data.Script)
			{
				continue;
			}
			const FPropertyValueReader Values = MakeReader(Map, Actors, Actors[Index]);
			Scope.SelfClass = Actors[Index]->GetClass();
			Scope.SelfActor = Actors[Index];
			// Scope is reused for each script but points at a reader local to this pass of the
			// loop, so it has to be set again before every Read.
			Scope.Values = &Values;
			Scope.Label = Data.Name.ToString();
			TSharedPtr<FContentScript> Script;
			if (!FScriptReader::Read(Reader.Read(*Data.Script, Scope.Label + ".Script"), Scope, Script))
			{
				return false;
			}
			ActorScripts.Add(TPair<AActor*, TSharedPtr<const FContentScript>>(Actors[Index], Script));
		}
		TSharedPtr<FContentScript> LevelScript;
		if (Map.Script)
		{
			const FPropertyValueReader Values = MakeReader(Map, Actors, nullptr);
			// Clears what the last scripted actor left in Scope; otherwise the level script would
			// be read as if it belonged to that actor.
			Scope.SelfClass = nullptr;
			Scope.SelfActor = nullptr;
			Scope.Values = &Values;
			Scope.Label = "the level " + Map.MapName;
			if (!FScriptReader::Read(Reader.Read(*Map.Script, "Script"), Scope, LevelScript))
			{
				return false;
			}
		}
		if (!ActorScripts.IsEmpty() || LevelScript)
		{
			FScriptRuntime::Get().AddMapScripts(World, ActorScripts, LevelScript);
		}
		return true;
	}

	// Runs once all transforms are set. AttachTo must be None or name an actor of this map,
	// because the index found for it is used without a test for INDEX_NONE.
	bool AttachActor(const FMapData& Map, const TArray<AActor*>& Actors, int32 Index, FString& OutError)
	{
		const FPlacedActorData& Data = Map.Actors[Index];
		if (Data.AttachTo.IsNone())
		{
			return true;
		}
		const FContentReader Reader(OutError);
		const FContentValue Value = Reader.Read(*Data.Entry->Find("AttachTo"), Data.Name.ToString() + ".AttachTo");
		AActor* Child = Actors[Index];
		AActor* Parent = Actors[Map.FindActor(Data.AttachTo)];
		if (!Child->GetRootComponent() || !Parent->GetRootComponent())
		{
			// Names the child when it lacks a root, even if the parent lacks one too.
			AActor* Rootless = Child->GetRootComponent() ? Parent : Child;
			return Value.Fail(Rootless->GetName() + " (" + Rootless->GetClass()->GetName() + ") has no root component to attach");
		}
		// The child's relative transform is worked out from where both stand now. With an
		// unrotated, unscaled parent at X 100 and a child at X 150, the child stays at 150 and its
		// relative X becomes 50.
		if (!Child->GetRootComponent()->AttachToComponent(Parent->GetRootComponent(), FAttachmentTransformRules::KeepWorldTransform, Data.Socket))
		{
			return Value.Fail("cannot attach " + Child->GetName() + " to " + Parent->GetName());
		}
		return true;
	}
}

const FMapData* FMapLoader::FindMapData(const FString& MapPath, FString& OutError)
{
	const FLoadedAsset* Asset = FAssetLoader::Get().Load(MapPath, OutError);
	if (!Asset)
	{
		return nullptr;
	}
	const FMapData* Map = Asset->GetData<FMapData>();
	if (!Map)
	{
		// Replaces nothing useful: the load itself succeeded, so this is the only message for an
		// asset of another kind. Map is still null and is returned as such.
		OutError = MapPath + " is a " + Asset->Type + " asset (" + Asset->FileName + "), not a map";
	}
	return Map;
}

bool FMapLoader::MapExists(const FString& MapPath)
{
	// The answer comes from really loading the asset, and the reason for a failure is dropped.
	FString Error;
	return FindMapData(MapPath, Error) != nullptr;
}

UClass* FMapLoader::GetGameModeOverride(const FString& MapPath)
{
	FString Error;
	const FMapData* Map = FindMapData(MapPath, Error);
	return Map ? Map->GetGameModeOverride() : nullptr;
}

bool FMapLoader::LoadMap(UWorld* World, const FString& MapPath, FString& OutError)
{
	const FMapData* Map = FindMapData(MapPath, OutError);
	return Map && LoadMap(World, *Map, OutError);
}

// A false return can leave the actors created so far in World, with InitializePlacedActors not yet
// called.
bool FMapLoader::LoadMap(UWorld* World, const FMapData& Map, FString& OutError)
{
	check(World);
	TArray<AActor*> Actors;
	// Every actor must exist before any value is read, since a value may name an actor that comes
	// later in the map.
	for (const FPlacedActorData& Data : Map.Actors)
	{
		FString Reason;
		AActor* Actor = World->CreatePlacedActor(Data.Class, Data.Name, Reason);
		if (!Actor)
		{
			OutError = FContentError::At(*Data.Entry, Data.Name.ToString(), Reason);
			return false;
		}
		Actors.Add(Actor);
	}
	AWorldSettings* Settings = World->GetWorldSettings();
	check(Settings);
	const FContentReader Values(OutError);
	if (Map.WorldSettings && !MakeReader(Map, Actors, Settings).ReadProperties(Settings->GetClass(), Settings, Values.Read(*Map.WorldSettings, "WorldSettings")))
	{
		return false;
	}
	// Comes after the settings' own properties, so the override beats a DefaultGameMode written
	// among them.
	if (UClass* GameMode = Map.GetGameModeOverride())
	{
		Settings->DefaultGameMode = GameMode;
	}
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (!ApplyActorValues(Map, Actors, Index, OutError))
		{
			return false;
		}
	}
	// Parents are placed before anything attaches, so that every child keeps the world transform the map gives it.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (!AttachActor(Map, Actors, Index, OutError))
		{
			return false;
		}
	}
	if (!LoadScripts(World, Map, Actors, OutError))
	{
		return false;
	}
	// Kept last so that the actors are initialised with their final values, transforms,
	// attachments and scripts.
	World->InitializePlacedActors();
	return true;
}
