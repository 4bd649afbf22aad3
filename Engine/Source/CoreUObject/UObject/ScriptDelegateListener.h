#pragma once

// UScriptDelegateListener: the object a dynamic delegate is bound to when what listens is not a reflected function
// but native code (content scripting binds delegates by name this way). A broadcast reaching its Listen function runs
// the handler with the broadcast's own parameter block, laid out as the delegate's signature.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ScriptDelegateListener.generated.h"

UCLASS(Transient)
class COREUOBJECT_API UScriptDelegateListener : public UObject
{
	GENERATED_BODY()

public:
	/** Runs for every broadcast that reaches the listener, with the broadcast's parameters. */
	TFunction<void(void* Parms)> Handler;

	/** The function name to bind delegates to: FScriptDelegate::BindUFunction(Listener, ListenFunctionName()). */
	static FName ListenFunctionName();

	/** The bound function; a call by name runs Handler instead of this empty body. */
	UFUNCTION()
	void Listen();

	/** Runs Handler for Listen, and calls any other function as usual. */
	void ProcessEvent(UFunction* Function, void* Parms) override;
};
