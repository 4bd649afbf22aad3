#pragma once

// FContentScript: a "Script" list as loaded and checked: the triggers of a data class, of one placed actor, or of a
// map's level bindings.

#include "CoreMinimal.h"
#include "Script/ScriptTrigger.h"

class UClass;

struct FContentScript
{
	TArray<FScriptTrigger> Triggers;
	/** The data class the script belongs to; null for a placed actor's script and for level bindings. */
	UClass* OwnerClass = nullptr;
	/** What warnings call the script's owner: "BP_Bandit_C", "Lamp", "the level Demo". */
	FString Label;

	/** True when something happens at BeginPlay: BeginPlay triggers, or delegates to bind. */
	bool StartsAtBeginPlay() const
	{
		return Triggers.ContainsByPredicate([](const FScriptTrigger& Trigger)
		{
			return Trigger.Kind == EScriptTriggerKind::BeginPlay || Trigger.Kind == EScriptTriggerKind::Delegate;
		});
	}
};
