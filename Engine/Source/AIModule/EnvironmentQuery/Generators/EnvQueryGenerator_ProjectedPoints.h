#pragma once

// UEnvQueryGenerator_ProjectedPoints: generators of points that go onto the navigation mesh before they become
// items.

#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvQueryGenerator_ProjectedPoints.generated.h"

UCLASS(Abstract)
class AIMODULE_API UEnvQueryGenerator_ProjectedPoints : public UEnvQueryGenerator
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator_ProjectedPoints();

	/** Moves the points onto the world's navigation mesh (within the mesh's default query extent) and drops those
	 *  with no mesh near them, keeping their order; a world without navigation keeps them as generated. */
	static void ProjectPointsToNavigation(UWorld* World, TArray<FVector>& InOutPoints);

protected:
	/** Projects the points (ProjectPointsToNavigation) and adds them as the query's items. */
	void StoreNavPoints(TArray<FVector>& Points, FEnvQueryInstance& QueryInstance) const;
};
