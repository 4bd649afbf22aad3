/*
 * Works out how many points go on a circle, places them around every centre the context gives and
 * hands the whole set to StoreNavPoints for projection and storage.
 */
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "Math/UnrealMathUtility.h"

UEnvQueryGenerator_OnCircle::UEnvQueryGenerator_OnCircle()
{
	CircleCenter = UEnvQueryContext_Querier::StaticClass();
}

void UEnvQueryGenerator_OnCircle::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	int32 Count = NumberOfPoints;
	if (PointOnCircleSpacingMethod == EPointOnCircleSpacingMethod::BySpaceBetween)
	{
		if (SpaceBetween <= 0.f)
		{
			return;
		}
		// The defaults give 2π × 1000 / 50 = 125.66, so 125 points; a circle shorter than one
		// spacing still gets one.
		Count = FMath::Max(1, FMath::FloorToInt(2.f * PI * CircleRadius / SpaceBetween));
	}
	if (Count <= 0 || CircleRadius < 0.f)
	{
		return;
	}
	TArray<FVector> Centres;
	if (!QueryInstance.PrepareContext(CircleCenter, Centres))
	{
		return;
	}
	TArray<FVector> Points;
	Points.Reserve(Centres.Num() * Count);
	// Dividing the full turn by the count leaves the last point one step before the first, so the
	// start is not repeated.
	const float StepRadians = 2.f * PI / static_cast<float>(Count);
	for (const FVector& Centre : Centres)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const float Angle = StepRadians * static_cast<float>(Index);
			Points.Add(Centre + FVector(CircleRadius * FMath::Cos(Angle), CircleRadius * FMath::Sin(Angle), 0.f));
		}
	}
	StoreNavPoints(Points, QueryInstance);
}
