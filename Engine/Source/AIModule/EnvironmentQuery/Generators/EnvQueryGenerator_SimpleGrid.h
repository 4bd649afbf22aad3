#pragma once

#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"
#include "EnvQueryGenerator_SimpleGrid.generated.h"

class UEnvQueryContext;

/** A square grid of points around each location of a context: GridSize each way, SpaceBetween apart. */
UCLASS(meta = (DisplayName = "Points: Grid"))
class AIMODULE_API UEnvQueryGenerator_SimpleGrid : public UEnvQueryGenerator_ProjectedPoints
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator_SimpleGrid();

	/** Half the grid's side. */
	UPROPERTY(EditAnywhere, Category = Generator)
	float GridSize = 500.f;

	/** Distance between neighbouring points. */
	UPROPERTY(EditAnywhere, Category = Generator)
	float SpaceBetween = 100.f;

	/** The grid's centres. */
	UPROPERTY(EditAnywhere, Category = Generator)
	TSubclassOf<UEnvQueryContext> GenerateAround;

	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;
};
