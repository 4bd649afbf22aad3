#pragma once

#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

/** A holder of static functions callable from content. */
UCLASS(Abstract)
class ENGINE_API UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()

public:
	UBlueprintFunctionLibrary() = default;
};
