// Trajectory helpers and Blueprint traces: PredictProjectilePath's steps and hits, SuggestProjectileVelocity_CustomArc
// landing where asked, and LineTraceSingle ignoring its caller.

#include "CollisionTestTypes.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Support/BareWorld.h"

#include <gtest/gtest.h>

namespace
{
	// World reaches the tests through the base fixture, as this class adds no members of its own.
	// Obstacles are placed by the tests that need them, so a test that spawns no floor predicts
	// its path through empty space.
	class CollisionTrajectoryTest : public FBareWorldTest
	{
	};
}

TEST_F(CollisionTrajectoryTest, PredictionStepsAtTheFrequencyAndCutsTheLastStep)
{
	// The duration is deliberately no multiple of the step: at 10 steps a second, 1.03 s gives ten
	// steps of 0.1 s and a remainder of 0.03 s, hence twelve points with the start. The path ends
	// at about z = -121 and still hits nothing, since no floor was spawned.
	FPredictProjectilePathParams Params(0.f, FVector(0.f, 0.f, 100.f), FVector(500.f, 0.f, 300.f), 1.03f);
	Params.SimFrequency = 10.f;
	Params.OverrideGravityZ = -1000.f;
	FPredictProjectilePathResult Result;
	EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(World, Params, Result));

	ASSERT_EQ(Result.PathData.Num(), 12) << "the start and eleven steps, the last one 0.03 s";
	EXPECT_EQ(Result.PathData[0].Location, FVector(0.f, 0.f, 100.f));
	EXPECT_EQ(Result.PathData[0].Time, 0.f);
	// With gravity -1000 the first step goes from a vertical speed of 300 to 200, averages 250 and
	// climbs 25 in 0.1 s. The formula agrees: 100 + 30 - 5 = 125.
	for (const FPredictProjectilePathPointData& Point : Result.PathData)
	{
		// Stepping with the average velocity is exact under constant gravity.
		const float T = Point.Time;
		EXPECT_NEAR(Point.Location.X, 500.f * T, 1.e-2f);
		EXPECT_NEAR(Point.Location.Z, 100.f + 300.f * T - 500.f * T * T, 1.e-2f);
		EXPECT_NEAR(Point.Velocity.Z, 300.f - 1000.f * T, 1.e-2f);
	}
	EXPECT_NEAR(Result.PathData.Last().Time, 1.03f, 1.e-5f);
	EXPECT_FALSE(Result.HitResult.bBlockingHit);
	EXPECT_EQ(Result.HitResult.GetActor(), nullptr);
}

TEST_F(CollisionTrajectoryTest, PredictionStopsAtTheFirstBlock)
{
	ACollisionBoxActor* Floor = SpawnFloor(5000.f);
	struct FCase
	{
		const char* Name;
		float Radius;
		bool bIgnoreFloor;
	};
	// A radius of 0 predicts with a line, a positive one with a sweep. The third case puts the
	// floor itself on the ignore list, so the same path must run on through it.
	const FCase Cases[] = { { "line", 0.f, false }, { "sphere", 10.f, false }, { "ignored", 0.f, true } };
	for (const FCase& Case : Cases)
	{
		FPredictProjectilePathParams Params(Case.Radius, FVector(0.f, 0.f, 100.f), FVector(500.f, 0.f, 300.f), 3.f, ECC_Visibility, Case.bIgnoreFloor ? Floor : nullptr);
		FPredictProjectilePathResult Result;
		const bool bHit = UGameplayStatics::PredictProjectilePath(World, Params, Result);
		EXPECT_EQ(bHit, !Case.bIgnoreFloor) << Case.Name;
		if (!bHit)
		{
			// Without a hit the prediction uses up its whole 3 s instead of stopping early.
			EXPECT_NEAR(Result.PathData.Last().Time, 3.f, 1.e-4f) << Case.Name;
			continue;
		}
		EXPECT_EQ(Result.HitResult.GetActor(), Floor) << Case.Name;
		const FPredictProjectilePathPointData& Last = Result.PathData.Last();
		// The path follows the centre of the swept sphere, so it stops one radius above the floor:
		// at z = 0 for the line and z = 10 for the sphere.
		EXPECT_NEAR(Last.Location.Z, Case.Radius, 0.5f) << Case.Name << ": the point where the path meets the floor";
		// z(t) = 100 + 300t - 490t^2 reaches the radius at this time (world gravity).
		const float Expected = (300.f + FMath::Sqrt(300.f * 300.f + 4.f * 490.f * (100.f - Case.Radius))) / (2.f * 490.f);
		// The larger root of the quadratic is the one on the way down: about 0.852 s for the line,
		// and about 0.833 s for the sphere, which touches earlier.
		EXPECT_NEAR(Last.Time, Expected, 0.01f) << Case.Name;
		EXPECT_LT(Last.Velocity.Z, 0.f) << Case.Name;
	}
}

TEST_F(CollisionTrajectoryTest, SuggestedArcLandsOnTheTarget)
{
	const FVector Start(0.f, 0.f, 100.f);
	// The targets lie level with the start, 150 above it and 300 below it, in different horizontal
	// directions.
	const FVector Ends[] = { FVector(800.f, 0.f, 100.f), FVector(300.f, 400.f, 250.f), FVector(-600.f, 0.f, -200.f) };
	for (const FVector& End : Ends)
	{
		FVector Velocity;
		// The 0 leaves gravity to the world, which the prediction below uses as well. If the two
		// used different gravity, the path would miss the target.
		ASSERT_TRUE(UGameplayStatics::SuggestProjectileVelocity_CustomArc(World, Velocity, Start, End, 0.f, 0.5f));
		// Follow the arc for the time it needs to cover the horizontal distance.
		const float Time = (End - Start).Size2D() / Velocity.Size2D();
		FPredictProjectilePathParams Params(0.f, Start, Velocity, Time);
		Params.SimFrequency = 120.f;
		FPredictProjectilePathResult Result;
		UGameplayStatics::PredictProjectilePath(World, Params, Result);
		EXPECT_TRUE(Result.PathData.Last().Location.Equals(End, 1.f)) << *End.ToString() << " reached " << *Result.PathData.Last().Location.ToString();
	}
	// A target equal to the start has no arc. The call must report failure and leave the output
	// vector as the caller had it, which the distinctive values make visible.
	FVector Untouched(1.f, 2.f, 3.f);
	EXPECT_FALSE(UGameplayStatics::SuggestProjectileVelocity_CustomArc(World, Untouched, Start, Start));
	EXPECT_EQ(Untouched, FVector(1.f, 2.f, 3.f));
}

TEST_F(CollisionTrajectoryTest, BlueprintLineTraceCanIgnoreItsCaller)
{
	ACollisionBoxActor* Floor = SpawnFloor(5000.f);
	FHitResult Hit;
	const TArray<AActor*> None;
	// The floor is both the calling object and the only thing in the way, so the last argument
	// alone decides between this hit and the miss below.
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingle(Floor, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), TraceTypeQuery1, false, None, EDrawDebugTrace::None, Hit, false));
	EXPECT_EQ(Hit.GetActor(), Floor);
	EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingle(Floor, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), TraceTypeQuery1, false, None, EDrawDebugTrace::None, Hit, true));
	const TArray<TEnumAsByte<EObjectTypeQuery>> Dynamic = { ObjectTypeQuery2 };
	// Here the world is the caller, so ignoring the caller excludes no actor. Whether the floor is
	// found depends on its object type: the second query matches it, the first does not.
	EXPECT_TRUE(UKismetSystemLibrary::LineTraceSingleForObjects(World, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), Dynamic, false, None, EDrawDebugTrace::None, Hit, true));
	const TArray<TEnumAsByte<EObjectTypeQuery>> Static = { ObjectTypeQuery1 };
	EXPECT_FALSE(UKismetSystemLibrary::LineTraceSingleForObjects(World, FVector(0.f, 0.f, 100.f), FVector(0.f, 0.f, -100.f), Static, false, None, EDrawDebugTrace::None, Hit, true));
}
