#pragma once

#include "UObject/Object.h"
#include "EnvQueryContext.generated.h"

/** Provides the items an environment query is relative to. */
UCLASS(Abstract)
class AIMODULE_API UEnvQueryContext : public UObject
{
	GENERATED_BODY()

public:
	UEnvQueryContext() = default;
};
