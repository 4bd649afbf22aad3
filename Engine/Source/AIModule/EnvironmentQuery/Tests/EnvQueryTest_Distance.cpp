/*
 * Gives each valid item its average distance to the context's locations, measured as TestMode
 * says, for ApplyItemValues to filter and score.
 */
#include "EnvironmentQuery/Tests/EnvQueryTest_Distance.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "Math/UnrealMathUtility.h"

UEnvQueryTest_Distance::UEnvQueryTest_Distance()
{
	DistanceTo = UEnvQueryContext_Querier::StaticClass();
}

void UEnvQueryTest_Distance::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<FVector> ContextLocations;
	if (!QueryInstance.PrepareContext(DistanceTo, ContextLocations))
	{
		// No item gets a value here, so ApplyItemValues leaves them as they are.
		return;
	}
	for (int32 Index = 0; Index < QueryInstance.Items.Num(); ++Index)
	{
		if (!QueryInstance.Items[Index].bIsValid)
		{
			continue;
		}
		const FVector ItemLocation = QueryInstance.GetItemAsLocation(Index);
		float Sum = 0.f;
		for (const FVector& ContextLocation : ContextLocations)
		{
			const FVector Delta = ItemLocation - ContextLocation;
			switch (TestMode)
			{
			case EEnvTestDistance::Distance3D: Sum += Delta.Size(); break;
			case EEnvTestDistance::Distance2D: Sum += Delta.Size2D(); break;
			// Signed, so an item above the location counts as positive and heights can cancel out:
			// +100 and -100 average 0.
			case EEnvTestDistance::DistanceZ: Sum += Delta.Z; break;
			case EEnvTestDistance::DistanceAbsoluteZ: Sum += FMath::Abs(Delta.Z); break;
			}
		}
		// The divisor is at least 1, since PrepareContext returns true only for a non-empty list.
		QueryInstance.SetItemValue(Index, Sum / static_cast<float>(ContextLocations.Num()));
	}
}
