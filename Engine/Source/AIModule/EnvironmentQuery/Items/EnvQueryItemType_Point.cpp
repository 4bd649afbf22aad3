/*
 * Fills a context with one or more points, replacing whatever actors or points it held.
 */
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

void UEnvQueryItemType_Point::SetContextHelper(FEnvQueryContextData& ContextData, const FVector& SinglePoint)
{
	ContextData.ValueType = UEnvQueryItemType_Point::StaticClass();
	ContextData.Actors.Reset();
	ContextData.Points.Reset();
	ContextData.Points.Add(SinglePoint);
	ContextData.NumValues = 1;
}

void UEnvQueryItemType_Point::SetContextHelper(FEnvQueryContextData& ContextData, const TArray<FVector>& MultiplePoints)
{
	ContextData.ValueType = UEnvQueryItemType_Point::StaticClass();
	ContextData.Actors.Reset();
	ContextData.Points = MultiplePoints;
	// An empty array gives 0, which PrepareContext reports as a context that provides nothing.
	ContextData.NumValues = MultiplePoints.Num();
}
