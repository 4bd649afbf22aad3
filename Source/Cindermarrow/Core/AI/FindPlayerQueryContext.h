#pragma once

#include "EnvironmentQuery/EnvQueryContext.h"
#include "FindPlayerQueryContext.generated.h"

/** Provides the player pawn to environment queries. */
UCLASS()
class CINDERMARROW_API UFindPlayerQueryContext : public UEnvQueryContext
{
	GENERATED_BODY()
};
