/*
 * Provides the query's owner as a one-actor context; an owner that is gone or is not an actor
 * provides nothing.
 */
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"

#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "GameFramework/Actor.h"

void UEnvQueryContext_Querier::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	UEnvQueryItemType_Actor::SetContextHelper(ContextData, Cast<AActor>(QueryInstance.Owner.Get()));
}
