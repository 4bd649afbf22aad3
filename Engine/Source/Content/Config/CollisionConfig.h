#pragma once

// Reads the "Collision" section of Config/DefaultEngine.json into the engine's collision settings:
//   "Channels": [ { "Channel": 21, "Name": "GrabTrace", "Type": "Trace", "DefaultResponse": "Block" } ],
//   "Profiles": [ { "Name": "Player", "CollisionEnabled": "QueryAndPhysics", "ObjectType": "Pawn",
//                   "DefaultResponse": "Block", "Responses": { "Visibility": "Ignore" }, "HelpMessage": "..." } ],
//   "ObjectTypeQueries": [ "WorldStatic", ... ], "TraceTypeQueries": [ "Visibility", ... ]
// A profile naming a built-in edits it: what it leaves out keeps the built-in's value. Errors are file:line:col.

#include "CoreMinimal.h"

class FJsonValue;
struct FCollisionSettings;

class FCollisionConfig
{
public:
	/** Parses a section into settings; false with a "file:line:col: message" error. */
	static bool Read(const FJsonValue& Section, FCollisionSettings& OutSettings, FString& OutError);
	/** Reads the document's "Collision" section (none: the built-ins alone) and installs it; nothing changes on error. */
	static bool Load(const FJsonValue& EngineConfig, FString& OutError);
};
