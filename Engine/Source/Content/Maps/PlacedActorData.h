#pragma once

// One placed actor of a map as parsed: class, name, transform parts, tags and attach parent are checked when the map
// loads; property and component values stay as written until the actor exists, because they may name other actors.

#include "CoreMinimal.h"
#include "Json/JsonValue.h"

#include <optional>

class UClass;

struct FPlacedActorData
{
	/** The actor's unique name in the map, which other actors' values refer to. */
	FName Name;
	/** An actor class that can be placed. */
	UClass* Class = nullptr;
	/** The root's world location; left out, the class default stays. */
	std::optional<FVector> Location;
	/** The root's world rotation; left out, the class default stays. */
	std::optional<FRotator> Rotation;
	/** The root's world scale; left out, the class default stays. */
	std::optional<FVector> Scale;
	/** Replaces the class's tags when written. */
	std::optional<TArray<FName>> Tags;
	/** {"Property": value} of the actor; null when not written. Points into the map's kept document. */
	const FJsonValue* Properties = nullptr;
	/** {"Subobject": {"Property": value}}; null when not written. */
	const FJsonValue* Components = nullptr;
	/** The actor's "Script" list; null when not written. */
	const FJsonValue* Script = nullptr;
	/** The placed actor whose root this actor's root attaches to, keeping its world transform; None for none. */
	FName AttachTo;
	/** The parent's socket to attach at; None for the parent itself. */
	FName Socket;
	/** The actor's entry in the map, for messages about it. */
	const FJsonValue* Entry = nullptr;
};
