/*
 * Lays a square lattice of points, level with its centre, around every context location and passes
 * them to StoreNavPoints, which projects them and adds them as items.
 */
#include "EnvironmentQuery/Generators/EnvQueryGenerator_SimpleGrid.h"

#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "Math/UnrealMathUtility.h"

UEnvQueryGenerator_SimpleGrid::UEnvQueryGenerator_SimpleGrid()
{
	GenerateAround = UEnvQueryContext_Querier::StaticClass();
}

void UEnvQueryGenerator_SimpleGrid::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	// Checked first because the spacing is a divisor below.
	if (SpaceBetween <= 0.f || GridSize < 0.f)
	{
		return;
	}
	TArray<FVector> Centres;
	if (!QueryInstance.PrepareContext(GenerateAround, Centres))
	{
		return;
	}
	// Points on each axis: the centre and as many steps each way as fit in GridSize.
	const int32 PerAxis = FMath::TruncToInt(GridSize * 2.f / SpaceBetween) + 1;
	// With the defaults PerAxis is 1000 / 100 + 1 = 11 and Half is 5, so offsets run from -500 to
	// 500, giving 121 points per centre.
	const int32 Half = PerAxis / 2;
	TArray<FVector> Points;
	Points.Reserve(Centres.Num() * PerAxis * PerAxis);
	for (const FVector& Centre : Centres)
	{
		for (int32 X = 0; X < PerAxis; ++X)
		{
			for (int32 Y = 0; Y < PerAxis; ++Y)
			{
				Points.Add(Centre + FVector(SpaceBetween * (X - Half), SpaceBetween * (Y - Half), 0.f));
			}
		}
	}
	StoreNavPoints(Points, QueryInstance);
}
