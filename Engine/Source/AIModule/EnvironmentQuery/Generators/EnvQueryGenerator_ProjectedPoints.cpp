#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"

#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

UEnvQueryGenerator_ProjectedPoints::UEnvQueryGenerator_ProjectedPoints()
{
	ItemType = UEnvQueryItemType_Point::StaticClass();
}

void UEnvQueryGenerator_ProjectedPoints::ProjectPointsToNavigation(UWorld* World, TArray<FVector>& InOutPoints)
{
	// The navigation mesh is not reachable from queries yet: every point stays where it was generated.
}

void UEnvQueryGenerator_ProjectedPoints::StoreNavPoints(TArray<FVector>& Points, FEnvQueryInstance& QueryInstance) const
{
	ProjectPointsToNavigation(QueryInstance.World, Points);
	QueryInstance.ItemType = ItemType;
	for (const FVector& Point : Points)
	{
		QueryInstance.AddItemData(Point);
	}
}
