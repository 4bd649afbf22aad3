#pragma once

#include "UObject/Object.h"
#include "BlueprintAsyncActionBase.generated.h"

/** A latent action started from content that reports back through its delegates. */
UCLASS()
class ENGINE_API UBlueprintAsyncActionBase : public UObject
{
	GENERATED_BODY()

public:
	UBlueprintAsyncActionBase() = default;
};
