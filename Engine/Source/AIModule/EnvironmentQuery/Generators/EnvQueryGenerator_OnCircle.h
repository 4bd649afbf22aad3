#pragma once

#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"
#include "EnvQueryGenerator_OnCircle.generated.h"

class UEnvQueryContext;

/** How points are spread on the circle. */
UENUM()
namespace EPointOnCircleSpacingMethod
{
	enum Type : uint8
	{
		/** As many points as fit SpaceBetween apart along the circle. */
		BySpaceBetween,
		/** NumberOfPoints points, evenly spread. */
		ByNumberOfPoints
	};
}

/** Points evenly spread on a horizontal circle around each location of a context, starting along +X. */
UCLASS(meta = (DisplayName = "Points: Circle"))
class AIMODULE_API UEnvQueryGenerator_OnCircle : public UEnvQueryGenerator_ProjectedPoints
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator_OnCircle();

	UPROPERTY(EditAnywhere, Category = Generator)
	float CircleRadius = 1000.f;

	/** Distance between neighbouring points along the circle (BySpaceBetween). */
	UPROPERTY(EditAnywhere, Category = Generator)
	float SpaceBetween = 50.f;

	/** Points on the circle (ByNumberOfPoints). */
	UPROPERTY(EditAnywhere, Category = Generator)
	int32 NumberOfPoints = 8;

	UPROPERTY(EditAnywhere, Category = Generator)
	TEnumAsByte<EPointOnCircleSpacingMethod::Type> PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::BySpaceBetween;

	/** The circles' centres. */
	UPROPERTY(EditAnywhere, Category = Generator)
	TSubclassOf<UEnvQueryContext> CircleCenter;

	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;
};
