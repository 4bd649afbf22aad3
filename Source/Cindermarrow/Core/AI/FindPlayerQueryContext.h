#pragma once

#include "EnvironmentQuery/EnvQueryContext.h"
#include "FindPlayerQueryContext.generated.h"

/** The player pawn, for environment queries authored for the enemies. */
UCLASS()
class CINDERMARROW_API UFindPlayerQueryContext : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	/** Provides the pawn of the world's first player controller as the only actor; nothing without one. */
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};
