#pragma once

// FAnimNotifyArguments: the argument values a notify passes to the function it calls. The function is found by name
// on the mesh's owner when the notify fires, so the values are only laid out into its parameters then; content
// supplies them as written in the animation's asset.

#include "CoreMinimal.h"

class UFunction;

class ENGINE_API FAnimNotifyArguments
{
public:
	virtual ~FAnimNotifyArguments() = default;

	/** Writes the values into Parms, a constructed parameter block of Function; false with the reason when the values
	 *  do not fit its parameters. */
	virtual bool Fill(const UFunction* Function, void* Parms, FString& OutError) const = 0;
};
