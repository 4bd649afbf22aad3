#pragma once

#include "EnvironmentQuery/EnvQueryTest.h"
#include "EnvQueryTest_Distance.generated.h"

class UEnvQueryContext;

/** Which distance the test measures. */
UENUM()
namespace EEnvTestDistance
{
	enum Type : uint8
	{
		Distance3D,
		Distance2D,
		DistanceZ,
		DistanceAbsoluteZ
	};
}

/** Each item's distance to a context (the average over the context's locations). */
UCLASS(meta = (DisplayName = "Distance"))
class AIMODULE_API UEnvQueryTest_Distance : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEnvQueryTest_Distance();

	UPROPERTY(EditAnywhere, Category = Distance)
	TEnumAsByte<EEnvTestDistance::Type> TestMode = EEnvTestDistance::Distance3D;

	/** What the distance is measured to. */
	UPROPERTY(EditAnywhere, Category = Distance)
	TSubclassOf<UEnvQueryContext> DistanceTo;

	void RunTest(FEnvQueryInstance& QueryInstance) const override;
};
