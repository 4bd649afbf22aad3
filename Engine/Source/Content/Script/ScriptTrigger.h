#pragma once

// FScriptTrigger: when a list of script actions runs: at BeginPlay, as the override of an event, on a broadcast of a
// dynamic multicast delegate bound by name, or when an animation notify of that name fires on the actor's mesh.

#include "CoreMinimal.h"
#include "Script/ScriptAction.h"
#include "Script/ScriptTarget.h"
#include "UObject/UnrealType.h"

class UFunction;

enum class EScriptTriggerKind : uint8
{
	BeginPlay,
	Event,
	Delegate,
	Notify,
};

struct FScriptTrigger
{
	EScriptTriggerKind Kind = EScriptTriggerKind::BeginPlay;
	/** The event, delegate or notify name. */
	FName Name;
	/** The event's function, or the delegate's signature: the parameters "$Name" arguments read. Null for BeginPlay
	 *  and notifies, which have none. */
	UFunction* Signature = nullptr;
	/** Delegate: the property bound, on the object Of names. */
	const FMulticastDelegateProperty* Delegate = nullptr;
	FScriptTarget Of;
	/** Run in order when the trigger fires. */
	TArray<FScriptAction> Actions;
	/** "file:line:col" of the trigger, for warnings. */
	FString Where;
};
