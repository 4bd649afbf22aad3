#pragma once

// FScriptTarget: what a script action acts on, or whose delegate a trigger binds: "Self" (the default), "Player" (the
// first player's pawn), a placed actor of the map by name, or (for actions) "$Name", an object parameter of the
// triggering event, each optionally followed by ".Component" for one of its named components. Names on it were
// checked against Class when the content loaded.

#include "CoreMinimal.h"

class AActor;
class FObjectPropertyBase;
class UClass;

enum class EScriptTargetBase : uint8
{
	/** The actor the script belongs to. */
	Self,
	/** The first player's pawn, looked up when the trigger fires. */
	Player,
	/** A placed actor of the map, found when the map loaded. */
	PlacedActor,
	/** An object parameter of the triggering event, read when the action runs. */
	EventParameter,
};

struct FScriptTarget
{
	EScriptTargetBase Base = EScriptTargetBase::Self;
	/** The placed actor, for PlacedActor. */
	AActor* Actor = nullptr;
	/** The event's parameter, for EventParameter. */
	const FObjectPropertyBase* Parameter = nullptr;
	/** The class the event's object must be of ("As", else the parameter's class), for EventParameter. */
	const UClass* ParameterClass = nullptr;
	/** The component of the base by its subobject name; None for the base itself. */
	FName Component;
	/** The class the target's names were checked on; an object of another class is not acted on. */
	UClass* Class = nullptr;
	/** As written, for warnings. */
	FString Text;
};
