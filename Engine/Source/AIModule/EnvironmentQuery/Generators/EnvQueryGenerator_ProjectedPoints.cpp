#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"

#include "AI/Navigation/NavigationSystem.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

UEnvQueryGenerator_ProjectedPoints::UEnvQueryGenerator_ProjectedPoints()
{
	ItemType = UEnvQueryItemType_Point::StaticClass();
}

void UEnvQueryGenerator_ProjectedPoints::ProjectPointsToNavigation(UWorld* World, TArray<FVector>& InOutPoints)
{
	// A world without navigation keeps the points as generated.
	const UNavigationSystem* NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(World);
	if (!NavSys)
	{
		return;
	}
	// In place and in order: the kept points move down over the dropped ones.
	int32 Kept = 0;
	for (int32 Index = 0; Index < InOutPoints.Num(); ++Index)
	{
		FNavLocation Projected;
		if (NavSys->ProjectPointToNavigation(InOutPoints[Index], Projected))
		{
			InOutPoints[Kept++] = Projected.Location;
		}
	}
	InOutPoints.SetNum(Kept);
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
