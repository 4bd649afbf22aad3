#pragma once

// FScriptReader: reads a "Script" list (a data class's, a placed actor's, or a map's level bindings) and checks every
// name and value in it when the content loads:
//   "Script": [
//     { "On": "BeginPlay", "Do": [ { "Call": "StartSpawning", "Target": "SpawnPoint_A" } ] },
//     { "On": { "Event": "OnEnemyDestroyed" }, "Do": [ { "CallParent": true }, { "Delay": 0.5 },
//                                                      { "Call": "ActivateMarkers", "Target": "Markers" } ] },
//     { "On": { "Delegate": "OnActorDeath", "Of": "Self.HealthComponent" },
//       "Do": [ { "Set": "bShowMessageToPlayer", "Target": "MessageBox_1", "Value": true } ] },
//     { "On": { "Notify": "Release" }, "Do": [ { "Call": "ThrowToPlayer" } ] } ]
// Triggers: "BeginPlay" (after the native BeginPlay); {"Event"} overrides a BlueprintImplementableEvent or
// BlueprintNativeEvent of the class; {"Delegate", "Of"} binds a dynamic multicast delegate ("Of" defaults to Self);
// {"Notify"} fires on an animation notify of that name played by the actor's skeletal meshes.
// Actions: {"Call", "Target", "Args"} calls a BlueprintCallable function with every input given, literal values of the
// parameter's type, "$Name" for a parameter of the triggering event, or "Player" for an object parameter the player's
// pawn may be passed to; {"Set", "Target", "Value"} sets a property;
// {"Delay": seconds} resumes the rest of the list later; {"CallParent": true} runs the parent implementation of the
// overridden BlueprintNativeEvent (a content parent's override, else the native one).
// Targets: "Self" (the default), "Player" (the first player's pawn, looked up when the trigger fires), a placed actor
// of the map (maps only), each optionally ".Component". An action may also act on an object parameter of the
// triggering event, "$Name", with "As" naming the class it must be of for the action to run (other objects are
// passed over):
//     { "On": { "Delegate": "OnActorSpawned", "Of": "SpawnPoint_Altar" },
//       "Do": [ { "Call": "SetTargetReference", "Target": "$SpawnedActor", "As": "/Script/Cindermarrow.BasicEnemy",
//                 "Args": { "Ref": "Altar" } } ] }
// Level bindings have no Self, override no events and take no notifies.

#include "CoreMinimal.h"

class AActor;
class FContentValue;
class FPropertyValueReader;
class UClass;
struct FContentScript;

/** What a script's names are checked against. */
struct FScriptScope
{
	/** What "Self" is: the data class, or the placed actor's class; null for a map's level bindings. */
	UClass* SelfClass = nullptr;
	/** The placed actor the script belongs to; null for a data class's script and for level bindings. */
	AActor* SelfActor = nullptr;
	/** Finds a placed actor of the map by name; empty outside maps. */
	TFunction<AActor*(FName Name)> FindPlacedActor;
	/** The pawn class that names on "Player" are checked on. */
	UClass* PlayerClass = nullptr;
	/** Reads literal values (in maps, object references may name placed actors). */
	const FPropertyValueReader* Values = nullptr;
	/** What warnings call the script's owner. */
	FString Label;
};

class FScriptReader
{
public:
	/** Reads the list at Script into OutScript; a left-out list leaves OutScript null. */
	static bool Read(const FContentValue& Script, const FScriptScope& Scope, TSharedPtr<FContentScript>& OutScript);

	/** The default pawn class of GameModeClass (null: the project's game mode); APawn when neither names one. */
	static UClass* FindPlayerClass(const UClass* GameModeClass);
};
