/*
 * Gives the answers of navigation data with nothing built: both point queries return false without
 * touching their output, path queries return Error without a path, and CleanUp has nothing to
 * drop.
 */
#include "AI/Navigation/NavigationData.h"

DEFINE_LOG_CATEGORY(LogNavigation);

bool ANavigationData::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter, const UObject* Querier) const
{
	return false;
}

FPathFindingResult ANavigationData::FindPath(const FPathFindingQuery& Query) const
{
	return FPathFindingResult(ENavigationQueryResult::Error);
}

bool ANavigationData::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter, const UObject* Querier) const
{
	return false;
}

void ANavigationData::CleanUp()
{
}
