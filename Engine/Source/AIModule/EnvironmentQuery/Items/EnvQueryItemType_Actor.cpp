#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"

#include "GameFramework/Actor.h"

void UEnvQueryItemType_Actor::SetContextHelper(FEnvQueryContextData& ContextData, const AActor* SingleActor)
{
	ContextData.ValueType = UEnvQueryItemType_Actor::StaticClass();
	ContextData.Points.Reset();
	ContextData.Actors.Reset();
	// A null actor has no location to give, so it is left out rather than read as the origin.
	if (SingleActor)
	{
		ContextData.Actors.Add(SingleActor);
	}
	ContextData.NumValues = ContextData.Actors.Num();
}

void UEnvQueryItemType_Actor::SetContextHelper(FEnvQueryContextData& ContextData, const TArray<AActor*>& MultipleActors)
{
	ContextData.ValueType = UEnvQueryItemType_Actor::StaticClass();
	ContextData.Points.Reset();
	ContextData.Actors.Reset();
	for (const AActor* Actor : MultipleActors)
	{
		if (Actor)
		{
			ContextData.Actors.Add(Actor);
		}
	}
	ContextData.NumValues = ContextData.Actors.Num();
}
