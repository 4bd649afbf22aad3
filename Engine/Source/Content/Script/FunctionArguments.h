#pragma once

// FFunctionArguments: the arguments content gives a reflected function, {"Parameter": value}, read into a parameter
// block of the function. Every input must be given (the engine's C++ default arguments are not known here); the
// return value and outputs cannot be. In a script, a value "$Name" reads the triggering event's parameter Name when
// the call runs, and must be of the parameter's type; an object parameter given "Player" takes the first player's
// pawn when the trigger fires (null when there is none, or it is of another class than the parameter takes).

#include "CoreMinimal.h"
#include "Script/ScriptAction.h"

#include <string_view>

class FContentValue;
class FPropertyValueReader;
class FProperty;
class UFunction;

class FFunctionArguments
{
public:
	/** The parameters "$Name" values may read, and what messages call their owner ("the event ReceiveHit"). */
	struct FEventParameters
	{
		const UFunction* Signature = nullptr;
		FString What;
		/** The pawn class "Player" values are checked on; null where "Player" is a literal like any other. */
		const UClass* PlayerClass = nullptr;
	};

	/**
	 * Reads Args for Function into Block, a constructed parameter block of Function; Args may be left out when the
	 * function takes nothing, and At is where a message about that points. With Event, "$Name" values (and "Player"
	 * for object parameters, with no event parameter) go to OutFromEvent; without it, every value is a literal.
	 */
	static bool Read(const UFunction* Function, const FContentValue& Args, const FContentValue& At, void* Block, const FPropertyValueReader& Values,
		const FEventParameters* Event, TArray<FScriptEventArgument>* OutFromEvent);

	/** True for a parameter content gives: neither the return value nor an output. */
	static bool IsInput(const FProperty* Parameter);
	/** Function's input parameter of that name, or null. */
	static const FProperty* FindInput(const UFunction* Function, std::string_view Name);
	/** "Amount, Causer", or "none": the inputs of Function, for messages. */
	static FString ListInputs(const UFunction* Function);
	/** True when Source's values may be passed where Target's are taken: the same type, or object references of a
	 *  class that is Target's or below it. */
	static bool CanPass(const FProperty* Source, const FProperty* Target);
	/** Writes Source's value (at SourceValue) into Target's (at TargetValue); CanPass must hold. */
	static void Pass(const FProperty* Source, const void* SourceValue, const FProperty* Target, void* TargetValue);
};
