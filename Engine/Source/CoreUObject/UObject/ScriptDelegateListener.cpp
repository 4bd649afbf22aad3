/*
 * Sends a ProcessEvent call named Listen to the native Handler and passes any other function on to
 * the base class; with no Handler set, a Listen call does nothing.
 */
#include "UObject/ScriptDelegateListener.h"

#include "UObject/Function.h"

FName UScriptDelegateListener::ListenFunctionName()
{
	static const FName Name("Listen");
	return Name;
}

void UScriptDelegateListener::Listen()
{
}

void UScriptDelegateListener::ProcessEvent(UFunction* Function, void* Parms)
{
	if (Function && Function->GetFName() == ListenFunctionName())
	{
		if (Handler)
		{
			// Copy: the handler may replace itself while it runs.
			const TFunction<void(void*)> Run = Handler;
			Run(Parms);
		}
		return;
	}
	Super::ProcessEvent(Function, Parms);
}
