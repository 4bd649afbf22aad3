#pragma once

#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvQueryContext_Querier.generated.h"

/** The object that runs the query, when it is an actor. */
UCLASS()
class AIMODULE_API UEnvQueryContext_Querier : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	UEnvQueryContext_Querier() = default;

	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
