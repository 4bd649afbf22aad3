/*
 * Checks how a spline turns a time into a location, tangent or rotation, and how a mesh stretched
 * along a segment stores its parameters and stays out of collision. MakeSpline builds most of the
 * curves without an actor or world, adding points and their types first and rebuilding the curve
 * once at the end. Queries then map time over Duration to a place on the curve, by segment or,
 * when asked, by length. Only the spline mesh test needs a world, because it traces lines against
 * registered components.
 */
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Support/TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A spline through the points (local space), of one point type, on an unattached component at Location. */
	USplineComponent* MakeSpline(std::initializer_list<FVector> Points, ESplinePointType::Type Type, const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		// The component has no parent, so the relative location and rotation set next are also its
		// world transform.
		USplineComponent* Spline = NewObject<USplineComponent>(GetTransientPackage(), USplineComponent::StaticClass());
		Spline->SetRelativeLocationAndRotation(Location, Rotation);
		int32 Index = 0;
		for (const FVector& Point : Points)
		{
			// The false arguments put off rebuilding the curve until all points are in. The point
			// must exist before its type is set, since the type is addressed by index.
			Spline->AddSplinePoint(Point, ESplineCoordinateSpace::Local, false);
			Spline->SetSplinePointType(Index++, Type, false);
		}
		// Needed because the calls in the loop skipped their own update; with an empty list it
		// runs on a spline without points.
		Spline->UpdateSpline();
		return Spline;
	}
}

TEST(SplineTests, TimeIsSpreadEvenlyOverTheSegmentsAndClampedToTheSpline)
{
	USplineComponent* Spline = MakeSpline({ FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 0) }, ESplinePointType::Linear);
	// Two segments share two seconds, so each takes one: 0.5 is halfway along the first and 1.5
	// halfway along the second. The times -1 and 3 fall outside and must give the end points.
	Spline->Duration = 2.f;
	const struct
	{
		float Time;
		FVector Expected;
	} Cases[] = {
		{ -1.f, FVector(0, 0, 0) },
		{ 0.5f, FVector(50, 0, 0) },
		{ 1.f, FVector(100, 0, 0) },
		{ 1.5f, FVector(100, 50, 0) },
		{ 2.f, FVector(100, 100, 0) },
		{ 3.f, FVector(100, 100, 0) },
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(Spline->GetLocationAtTime(Case.Time, ESplineCoordinateSpace::Local).Equals(Case.Expected)) << "time " << Case.Time;
	}

	// Closed, the spline has a segment more and ends where it began.
	Spline->bClosedLoop = true;
	// The loop flag is written directly, so the curve has to be rebuilt before it gains the
	// closing segment.
	Spline->UpdateSpline();
	// Three segments now share two seconds, 2/3 each, so the third point is reached after two of
	// them, at 4/3.
	EXPECT_TRUE(Spline->GetLocationAtTime(2.f * 2.f / 3.f, ESplineCoordinateSpace::Local).Equals(FVector(100, 100, 0)));
	EXPECT_TRUE(Spline->GetLocationAtTime(2.f, ESplineCoordinateSpace::Local).Equals(FVector::ZeroVector));

	// With no duration there is no fraction of the spline to compute; the answer must still be a
	// finite vector.
	Spline->Duration = 0.f;
	EXPECT_EQ(Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::World), FVector::ZeroVector);
}

TEST(SplineTests, PointsAreStoredLocallyAndAnswerInEitherSpace)
{
	// The component stands at (500, 0, 0), turned 90 degrees: local X is world Y.
	USplineComponent* Spline = MakeSpline({}, ESplinePointType::Linear, FVector(500, 0, 0), FRotator(0, 90, 0));
	EXPECT_TRUE(Spline->GetLocationAtTime(0.f, ESplineCoordinateSpace::World).Equals(FVector(500, 0, 0))) << "no points: the component's location";
	// World points are converted on the way in: (500, 0, 0) becomes the local origin, and (500,
	// 100, 0) lies 100 along world Y, which is local (100, 0, 0).
	Spline->AddSplinePoint(FVector(500, 0, 0), ESplineCoordinateSpace::World);
	Spline->AddSplinePoint(FVector(500, 100, 0), ESplineCoordinateSpace::World);
	// Point 0's type shapes the one segment, which runs from it to point 1, so the last point's
	// type can stay as it was added.
	Spline->SetSplinePointType(0, ESplinePointType::Linear);
	// Index 7 does not exist; the call must neither add a point nor disturb the two present.
	Spline->SetSplinePointType(7, ESplinePointType::Constant);
	ASSERT_EQ(Spline->GetNumberOfSplinePoints(), 2);

	EXPECT_TRUE(Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::Local).Equals(FVector(100, 0, 0)));
	EXPECT_TRUE(Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::World).Equals(FVector(500, 100, 0)));
	// On a linear segment the tangent is the difference to the next point, (100, 0, 0) locally,
	// and the yaw turns it to (0, 100, 0) in the world.
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::Local).Equals(FVector(100, 0, 0)));
	EXPECT_TRUE(Spline->GetTangentAtSplinePoint(0, ESplineCoordinateSpace::World).Equals(FVector(0, 100, 0)));
	// Index 2 is one past the last point and answers zero.
	EXPECT_EQ(Spline->GetTangentAtSplinePoint(2, ESplineCoordinateSpace::Local), FVector::ZeroVector);
	EXPECT_TRUE(Spline->GetRotationAtTime(0.5f, ESplineCoordinateSpace::Local).Equals(FRotator(0, 0, 0), 1e-3f));
	EXPECT_TRUE(Spline->GetRotationAtTime(0.5f, ESplineCoordinateSpace::World).Equals(FRotator(0, 90, 0), 1e-3f));
}

TEST(SplineTests, CurvesPassThroughTheirPointsAndClampedOnesDoNotOvershoot)
{
	// Around the corner at (100, 0, 0) a free curve swings out past X = 100; a clamped one stays inside.
	for (const ESplinePointType::Type Type : { ESplinePointType::Curve, ESplinePointType::CurveClamped })
	{
		SCOPED_TRACE(Type == ESplinePointType::Curve ? "curve" : "clamped");
		USplineComponent* Spline = MakeSpline({ FVector(0, 0, 0), FVector(100, 0, 0), FVector(100, 100, 0) }, Type);
		// Two segments share the default duration, so the corner falls at exactly half time.
		EXPECT_TRUE(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::Local).Equals(FVector(100, 0, 0)));
		EXPECT_TRUE(Spline->GetLocationAtTime(1.f, ESplineCoordinateSpace::Local).Equals(FVector(100, 100, 0)));
		float MaxX = 0.f;
		// Samples 101 evenly spaced times, both ends included, to find how far the curve reaches
		// in X.
		for (int32 Step = 0; Step <= 100; ++Step)
		{
			MaxX = FMath::Max(MaxX, Spline->GetLocationAtTime(Step / 100.f, ESplineCoordinateSpace::Local).X);
		}
		if (Type == ESplinePointType::Curve)
		{
			// Asking for more than a full unit beyond the corner keeps rounding from passing as
			// overshoot.
			EXPECT_GT(MaxX, 101.f);
		}
		else
		{
			EXPECT_LE(MaxX, 100.f + 1e-3f);
		}
	}
}

TEST(SplineTests, ConstantVelocitySpreadsTimeOverTheLength)
{
	// Points unevenly spaced along X: by segments the halfway time is the middle point, by length it is X = 50.
	USplineComponent* Spline = MakeSpline({ FVector(0, 0, 0), FVector(10, 0, 0), FVector(100, 0, 0) }, ESplinePointType::Linear);
	EXPECT_TRUE(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::Local).Equals(FVector(10, 0, 0)));
	// The whole length is 100, so half of it is X = 50, which lies 40 units into the 90 unit
	// second segment. The tolerance is wider than in the check by segments.
	EXPECT_TRUE(Spline->GetLocationAtTime(0.5f, ESplineCoordinateSpace::Local, true).Equals(FVector(50, 0, 0), 1e-2f));
}

TEST(SplineTests, SplineMeshesKeepTheirSegmentAndDoNotCollide)
{
	FTestWorld World;
	AActor* Owner = World.Spawn<AActor>();
	UStaticMesh* Block = NewObject<UStaticMesh>(GetTransientPackage(), UStaticMesh::StaticClass());
	// A box of 100 on each side about the origin reaches 50 each way, so a vertical trace through
	// its centre would cross it.
	Block->AggGeom.BoxElems.Add({ FVector::ZeroVector, FRotator::ZeroRotator, 100.f, 100.f, 100.f });
	USplineMeshComponent* Segment = NewObject<USplineMeshComponent>(Owner, USplineMeshComponent::StaticClass());
	Segment->SetStaticMesh(Block);
	// The order is start position, start tangent, end position, end tangent.
	Segment->SetStartAndEnd(FVector(0, 0, 0), FVector(10, 0, 0), FVector(100, 0, 0), FVector(0, 10, 0));
	// Only the start is scaled, so the end scale checked below must still be its default of 1.
	Segment->SetStartScale(FVector2D(4.f, 4.f));
	Segment->RegisterComponent();

	EXPECT_EQ(Segment->SplineParams.EndPos, FVector(100, 0, 0));
	EXPECT_EQ(Segment->SplineParams.EndTangent, FVector(0, 10, 0));
	EXPECT_EQ(Segment->SplineParams.StartScale, FVector2D(4.f, 4.f));
	EXPECT_EQ(Segment->SplineParams.EndScale, FVector2D(1.f, 1.f));
	// The same mesh on a plain mesh component, further along Y, blocks.
	UStaticMeshComponent* Plain = NewObject<UStaticMeshComponent>(Owner, UStaticMeshComponent::StaticClass());
	Plain->SetStaticMesh(Block);
	// At Y = 500 the box spans 450 to 550, well clear of the trace at Y = 0.
	Plain->SetRelativeLocation(FVector(0, 500, 0));
	Plain->RegisterComponent();

	FHitResult Hit;
	EXPECT_FALSE(World.GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 0, 200), FVector(0, 0, -200), ECC_Visibility));
	// This hit shows that the box and the channel do block, so the miss above comes from the
	// spline mesh and not from a trace that could hit nothing.
	EXPECT_TRUE(World.GetWorld()->LineTraceSingleByChannel(Hit, FVector(0, 500, 200), FVector(0, 500, -200), ECC_Visibility));
}
