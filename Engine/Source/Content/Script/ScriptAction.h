#pragma once

// FScriptAction: one step of a trigger's list, checked when the content loaded: a call of a BlueprintCallable
// function with its arguments, a property set to a value, a delay (the rest of the list resumes after it), or the
// call of the overridden native event's parent implementation.

#include "CoreMinimal.h"
#include "Script/PropertyValueBuffer.h"
#include "Script/ScriptTarget.h"
#include "UObject/ReflectionCall.h"

class FProperty;
class UFunction;

enum class EScriptActionKind : uint8
{
	Call,
	Set,
	Delay,
	CallParent,
};

/** An argument taken when the trigger fires: from the triggering event's parameters ("$Name"), or the player's pawn
 *  ("Player"). */
struct FScriptEventArgument
{
	/** The called function's parameter. */
	const FProperty* Parameter = nullptr;
	/** The event's (or delegate's) parameter it is read from; null for the player's pawn. */
	const FProperty* EventParameter = nullptr;
};

struct FScriptAction
{
	EScriptActionKind Kind = EScriptActionKind::Call;
	/** What Call and Set act on. */
	FScriptTarget Target;

	// Call
	UFunction* Function = nullptr;
	/** A parameter block of Function holding every literal argument. */
	TSharedPtr<ReflectionCallPrivate::FParmsBuffer> Arguments;
	/** Arguments copied from the triggering event (or the player's pawn) when the call runs. */
	TArray<FScriptEventArgument> EventArguments;

	// Set
	const FProperty* Property = nullptr;
	TSharedPtr<FPropertyValueBuffer> Value;

	// Delay
	float Seconds = 0.f;
	/** Identifies the delay among the latent actions of the object that waits. */
	int32 DelayUUID = INDEX_NONE;

	/** "file:line:col" of the action, for warnings. */
	FString Where;
};
