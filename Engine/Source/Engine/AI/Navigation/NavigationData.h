#pragma once

// ANavigationData: the navigation data of a level, an actor the navigation system spawns when it builds. Queries
// go through the navigation system, which hands them to its main data; the recast mesh is the one kind there is.

#include "AI/Navigation/NavigationTypes.h"
#include "GameFramework/Actor.h"
#include "NavigationData.generated.h"

UCLASS(Abstract, NotPlaceable)
class ENGINE_API ANavigationData : public AActor
{
	GENERATED_BODY()

public:
	ANavigationData() = default;

	// Queries; without built data they find nothing
	/** The nearest point of the navigation in the box of half size Extent around Point; false (OutLocation
	 *  untouched) when there is none. */
	virtual bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;
	/** A path between the query's points, each first projected with the default query extent. */
	virtual FPathFindingResult FindPath(const FPathFindingQuery& Query) const;
	/** A random point reachable from Origin within Radius, drawn from the world's generator; false when Origin is
	 *  off the navigation or Radius is not positive. */
	virtual bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const;

	/** The extent projections use when given INVALID_NAVEXTENT, and path queries for their two ends. */
	FVector GetDefaultQueryExtent() const { return DefaultQueryExtent; }

	/** Drops the built data; queries find nothing afterwards. Runs at world teardown. */
	virtual void CleanUp();

protected:
	/** 50 across, 250 up and down. */
	FVector DefaultQueryExtent = FVector(50.f, 50.f, 250.f);
};
