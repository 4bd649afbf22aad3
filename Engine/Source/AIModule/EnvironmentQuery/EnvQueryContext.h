#pragma once

// UEnvQueryContext: what a query's generators and tests are relative to (the querier, the player...). Queries ask
// the class default object of the context class, so ProvideContext reaches the world through the query instance.

#include "EnvironmentQuery/EnvQueryTypes.h"
#include "UObject/Object.h"
#include "EnvQueryContext.generated.h"

UCLASS(Abstract)
class AIMODULE_API UEnvQueryContext : public UObject
{
	GENERATED_BODY()

public:
	UEnvQueryContext() = default;

	/** Fills ContextData with the context's actors or points; the base provides nothing. */
	virtual void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const {}
};
