/*
 * Common abstract base of the actor and point item types, with no data of its own.
 */
#pragma once

#include "EnvironmentQuery/Items/EnvQueryItemType.h"
#include "EnvQueryItemType_VectorBase.generated.h"

/** Items that have a location. */
UCLASS(Abstract)
class AIMODULE_API UEnvQueryItemType_VectorBase : public UEnvQueryItemType
{
	GENERATED_BODY()

public:
	UEnvQueryItemType_VectorBase() = default;
};
