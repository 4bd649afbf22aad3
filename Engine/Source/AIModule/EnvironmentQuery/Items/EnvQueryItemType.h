#pragma once

#include "EnvironmentQuery/EnvQueryTypes.h"
#include "UObject/Object.h"
#include "EnvQueryItemType.generated.h"

/** The kind of items a generator makes, or of values a context provides. */
UCLASS(Abstract)
class AIMODULE_API UEnvQueryItemType : public UObject
{
	GENERATED_BODY()

public:
	UEnvQueryItemType() = default;
};
