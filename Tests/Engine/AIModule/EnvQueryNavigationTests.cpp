// Environment-query points on the navigation mesh: projected onto it, dropped where there is none, in order.

#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"
#include "NavigationTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	class EnvQueryNavigationTest : public FNavigationTestWorld
	{
	};

	TEST_F(EnvQueryNavigationTest, PointsGoOntoTheMeshAndThoseWithoutOneNearAreDropped)
	{
		TArray<FVector> Points;
		Points.Add(FVector(-500.f, 300.f, 60.f));
		// Outside the navigation bounds.
		Points.Add(FVector(5000.f, 0.f, 0.f));
		Points.Add(FVector(500.f, -300.f, -30.f));
		UEnvQueryGenerator_ProjectedPoints::ProjectPointsToNavigation(World, Points);
		ASSERT_EQ(Points.Num(), 2);
		EXPECT_NEAR(Points[0].X, -500.f, 1.f);
		EXPECT_NEAR(Points[0].Y, 300.f, 1.f);
		EXPECT_NEAR(Points[1].X, 500.f, 1.f);
		EXPECT_NEAR(Points[1].Y, -300.f, 1.f);
		// The mesh lies on the floor, within a cell height or two.
		for (const FVector& Point : Points)
		{
			EXPECT_GE(Point.Z, -1.f);
			EXPECT_LE(Point.Z, 25.f);
		}
	}
}
