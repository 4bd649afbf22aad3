// World queries: channel responses for traces and sweeps, multi-hit ordering, queries starting inside geometry,
// object-type queries, ignored actors, overlap queries, the encroachment check of spawns, and sweeps past bodies of
// several shapes.

#include "CollisionTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "Support/BareWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Sends traces, sweeps and overlap queries into worlds of a few boxes or one body of two
	// spheres, and checks what is found, in which order and where. Boxes sit on the x axis, so the
	// expected positions follow from their half size of 50 and the reach of the query shape. The
	// return value tells only whether something blocks, while the result arrays also hold touches,
	// and the tests check the two separately.
	class CollisionQueryTest : public FBareWorldTest
	{
	protected:
		/** A box of half size 50 at X, answering the Camera channel as given. */
		ACollisionBoxActor* SpawnBox(float X, ECollisionResponse CameraResponse = ECR_Block)
		{
			const FVector Location(X, 0.f, 0.f);
			ACollisionBoxActor* Box = Cast<ACollisionBoxActor>(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Location));
			Box->Box->SetCollisionResponseToChannel(ECC_Camera, CameraResponse);
			return Box;
		}
	};

	// The line runs through the centres of the boxes and is 1000 long, so a hit on the near face
	// of a box at 0 is 450 from the start, at a time of 0.45.
	const FVector Start(-500.f, 0.f, 0.f);
	const FVector End(500.f, 0.f, 0.f);
}

TEST_F(CollisionQueryTest, ChannelResponseDecidesWhatTracesAndSweepsReport)
{
	struct FCase
	{
		ECollisionResponse Response;
		bool bSingleHits;
		int32 MultiCount;
		bool bMultiBlocks;
	};
	// The overlap row separates the two kinds of answer: a multi query lists the touch but returns
	// false, and a single query reports nothing.
	const FCase Cases[] = {
		{ ECR_Block, true, 1, true },
		{ ECR_Overlap, false, 1, false },
		{ ECR_Ignore, false, 0, false },
	};
	const FCollisionShape Shapes[] = { FCollisionShape::LineShape, FCollisionShape::MakeSphere(10.f), FCollisionShape::MakeBox(FVector(10.f)), FCollisionShape::MakeCapsule(10.f, 30.f) };
	for (const FCase& Case : Cases)
	{
		ACollisionBoxActor* Box = SpawnBox(0.f, Case.Response);
		for (const FCollisionShape& Shape : Shapes)
		{
			const FString Label = FString::Printf(TEXT("response %d, shape %d"), int32(Case.Response), int32(Shape.ShapeType));
			// This is how far the shape extends ahead of its centre along x: 10 for the sphere,
			// box and capsule, and nothing for a line. The centre therefore stops at -60 after
			// 440, while the point of impact stays on the face at -50.
			const float Reach = Shape.IsLine() ? 0.f : Shape.GetExtent().X;
			FHitResult Hit;
			const bool bHit = World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Camera, Shape);
			EXPECT_EQ(bHit, Case.bSingleHits) << *Label;
			if (bHit)
			{
				EXPECT_EQ(Hit.GetActor(), Box) << *Label;
				EXPECT_TRUE(Hit.bBlockingHit) << *Label;
				EXPECT_NEAR(Hit.Location.X, -50.f - Reach, 0.5f) << *Label;
				EXPECT_NEAR(Hit.ImpactPoint.X, -50.f, 0.5f) << *Label;
				EXPECT_NEAR(Hit.ImpactNormal.X, -1.f, 1.e-3f) << *Label;
				EXPECT_NEAR(Hit.Distance, 450.f - Reach, 0.5f) << *Label;
			}
			TArray<FHitResult> Hits;
			EXPECT_EQ(World->SweepMultiByChannel(Hits, Start, End, FQuat::Identity, ECC_Camera, Shape), Case.bMultiBlocks) << *Label;
			ASSERT_EQ(Hits.Num(), Case.MultiCount) << *Label;
			if (Hits.Num() > 0)
			{
				EXPECT_EQ(Hits[0].bBlockingHit, Case.bMultiBlocks) << *Label;
			}
		}
		// The query's own response to the box's object type lowers the answer too.
		FHitResult Hit;
		FCollisionResponseParams IgnoreDynamic;
		IgnoreDynamic.CollisionResponse.SetResponse(ECC_WorldDynamic, ECR_Ignore);
		// Only the round with a blocking box is telling here, since the other boxes would not stop
		// a single trace anyway.
		EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, Start, End, ECC_Camera, FCollisionQueryParams::DefaultQueryParam, IgnoreDynamic));
		// The next round puts its box in the same place and counts hits, so this one has to be
		// gone.
		Box->Destroy();
	}
}

TEST_F(CollisionQueryTest, MultiTraceGivesTouchesByDistanceThenTheFirstBlock)
{
	ACollisionBoxActor* Near = SpawnBox(-300.f, ECR_Overlap);
	ACollisionBoxActor* Block = SpawnBox(0.f, ECR_Block);
	SpawnBox(300.f, ECR_Overlap);
	// This box is spawned last but lies second along the line, so the order of hits cannot come
	// from the order of spawning. The near faces are at -350, -200 and -50, which gives times of
	// 0.15, 0.3 and 0.45. The box at 300 lies behind the block and is left out.
	ACollisionBoxActor* Between = SpawnBox(-150.f, ECR_Overlap);

	TArray<FHitResult> Hits;
	ASSERT_TRUE(World->LineTraceMultiByChannel(Hits, Start, End, ECC_Camera));
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].GetActor(), Near);
	EXPECT_EQ(Hits[1].GetActor(), Between);
	EXPECT_EQ(Hits[2].GetActor(), Block);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_TRUE(Hits[2].bBlockingHit);
	EXPECT_LT(Hits[0].Time, Hits[1].Time);

	FHitResult Single;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Single, Start, End, ECC_Camera));
	EXPECT_EQ(Single.GetActor(), Block);

	FCollisionQueryParams Params(FName("Test"), false, Block);
	// Ignoring the blocker opens the line to the box at 300, so three touches remain and the
	// return value turns false. Since the array is reused, a count of 3 also shows that the
	// earlier hits were cleared.
	ASSERT_TRUE(World->LineTraceMultiByChannel(Hits, Start, End, ECC_Camera, Params) == false);
	EXPECT_EQ(Hits.Num(), 3) << "with the blocker ignored every touch along the line is reported";
}

TEST_F(CollisionQueryTest, QueriesStartingInsideBlockingGeometryHitAtTheStart)
{
	SpawnBox(0.f);
	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(-20.f, 0.f, 0.f), End, ECC_Camera));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.f);
	EXPECT_EQ(Hit.Location, FVector(-20.f, 0.f, 0.f));

	// A sphere whose centre is 40 inside the face at X = -50 must move 50 cm (40 + its radius 10) to get out.
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(-10.f, 0.f, 0.f), FVector(-10.f, 0.f, 400.f), FQuat::Identity, ECC_Camera, FCollisionShape::MakeSphere(10.f)));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Time, 0.f);
	EXPECT_NEAR(Hit.PenetrationDepth, 50.f, 1.f);
	// The sweep goes along z, yet the normal points along -x, so it does not come from the
	// direction of travel. The face at x = -50 is the nearest, 40 away, against 50 for the faces
	// in y and z and 60 for the one at x = 50.
	EXPECT_NEAR(Hit.Normal.X, -1.f, 0.05f) << "the depenetration direction";

	// A zero-length sweep is an overlap test.
	EXPECT_TRUE(World->SweepTestByChannel(FVector(40.f, 0.f, 0.f), FVector(40.f, 0.f, 0.f), FQuat::Identity, ECC_Camera, FCollisionShape::MakeSphere(5.f)));
	// At x = 80 a radius of 5 reaches down to 75, which is clear of the face at 50.
	EXPECT_FALSE(World->SweepTestByChannel(FVector(80.f, 0.f, 0.f), FVector(80.f, 0.f, 0.f), FQuat::Identity, ECC_Camera, FCollisionShape::MakeSphere(5.f)));
}

TEST_F(CollisionQueryTest, ObjectTypeQueriesFindListedTypesWhateverTheirResponses)
{
	ACollisionBoxActor* Static = SpawnBox(0.f, ECR_Ignore);
	Static->Box->SetCollisionObjectType(ECC_WorldStatic);
	ACollisionBoxActor* Dynamic = SpawnBox(300.f, ECR_Ignore);
	Dynamic->Box->SetCollisionResponseToAllChannels(ECR_Ignore);

	FHitResult Hit;
	// The static box is nearer to the start, so a hit on the one at 300 shows that the list of
	// types filters. With all types listed, the nearer box is found first.
	ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllDynamicObjects)));
	EXPECT_EQ(Hit.GetActor(), Dynamic);
	ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllObjects)));
	EXPECT_EQ(Hit.GetActor(), Static);
	EXPECT_FALSE(World->LineTraceSingleByObjectType(Hit, Start, End, FCollisionObjectQueryParams(ECC_Pawn)));

	TArray<FOverlapResult> Overlaps;
	// The sphere spans 40 to 260 in x and reaches 10 into each box. Both are equally far from its
	// centre, so distance could not decide their order.
	EXPECT_TRUE(World->OverlapMultiByObjectType(Overlaps, FVector(150.f, 0.f, 0.f), FQuat::Identity, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllObjects), FCollisionShape::MakeSphere(110.f)));
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].GetActor(), Static) << "registration order";
	EXPECT_EQ(Overlaps[1].GetActor(), Dynamic);

	// Without query collision nothing is found.
	Dynamic->Box->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
	// The box is still of a listed type and its face at 250 lies on the line, so only the loss of
	// query collision can explain the miss.
	EXPECT_FALSE(World->LineTraceSingleByObjectType(Hit, FVector(200.f, 0.f, 0.f), End, FCollisionObjectQueryParams(FCollisionObjectQueryParams::AllDynamicObjects)));
}

TEST_F(CollisionQueryTest, OverlapByChannelFlagsBlockingPrimitives)
{
	ACollisionBoxActor* Blocking = SpawnBox(0.f, ECR_Block);
	ACollisionBoxActor* Touching = SpawnBox(150.f, ECR_Overlap);
	SpawnBox(1000.f, ECR_Block);

	TArray<FOverlapResult> Overlaps;
	// The query box spans 35 to 115 and reaches 15 into each of the two nearer boxes. The one at
	// 1000 is far outside.
	EXPECT_TRUE(World->OverlapMultiByChannel(Overlaps, FVector(75.f, 0.f, 0.f), FQuat::Identity, ECC_Camera, FCollisionShape::MakeBox(FVector(40.f))));
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].GetActor(), Blocking);
	EXPECT_TRUE(Overlaps[0].bBlockingHit);
	EXPECT_EQ(Overlaps[1].GetActor(), Touching);
	EXPECT_FALSE(Overlaps[1].bBlockingHit);

	FCollisionQueryParams Params;
	Params.AddIgnoredComponent(Blocking->Box);
	// The touching box is still listed, but with the blocking one ignored nothing blocks, and the
	// call returns false.
	EXPECT_FALSE(World->OverlapMultiByChannel(Overlaps, FVector(75.f, 0.f, 0.f), FQuat::Identity, ECC_Camera, FCollisionShape::MakeBox(FVector(40.f)), Params));
	EXPECT_EQ(Overlaps.Num(), 1);
}

TEST_F(CollisionQueryTest, SpawnRefusedWhereTheRootWouldStartInBlockingGeometry)
{
	SpawnBox(0.f);
	FActorSpawnParameters Parameters;
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
	const FVector Inside(30.f, 0.f, 0.f);
	const FVector Outside(300.f, 0.f, 0.f);
	const FRotator Rotation = FRotator::ZeroRotator;
	// A box of half size 50 at x = 30 would span -20 to 80 and so cut into the one that ends at
	// 50. The refusal shows as a null result.
	EXPECT_EQ(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Inside, &Rotation, Parameters), nullptr);
	EXPECT_NE(World->SpawnActor(ACollisionBoxActor::StaticClass(), &Outside, &Rotation, Parameters), nullptr);
	// An overlapping shape is not blocking geometry.
	EXPECT_NE(World->SpawnActor(ACollisionSphereActor::StaticClass(), &Inside, &Rotation, Parameters), nullptr);
}

TEST_F(CollisionQueryTest, SweepsMeetTheShapesOfABodyOfSeveralShapesNotTheGapBetweenThem)
{
	// Two spheres of radius 20 at y = -100 and y = 100 in one body at the origin; a sphere of radius 10 swept along
	// x at a height of y meets a shape only where one lies, and stops where it first touches it.
	UStaticMesh* Mesh = NewObject<UStaticMesh>();
	for (const float Y : { -100.f, 100.f })
	{
		FKSphereElem Sphere;
		Sphere.Center = FVector(0.f, Y, 0.f);
		Sphere.Radius = 20.f;
		Mesh->AggGeom.SphereElems.Add(Sphere);
	}
	AStaticMeshActor* Pair = Spawn<AStaticMeshActor>(FVector::ZeroVector);
	Pair->GetStaticMeshComponent()->SetMobility(EComponentMobility::Movable);
	Pair->GetStaticMeshComponent()->SetCollisionProfileName(TEXT("BlockAll"));
	ASSERT_TRUE(Pair->GetStaticMeshComponent()->SetStaticMesh(Mesh));
	struct FCase
	{
		float Y;
		bool bHits;
		float HitX;
	};
	// A hit leaves the centre at -(20 + 10) = -30. The tracks at y = 0 and y = 60 cross the bounds
	// of the body, which run from -120 to 120, but pass 100 and 40 from the nearest centre, more
	// than the 30 needed to touch. HitX is not read in rows without a hit.
	const FCase Cases[] = { { -100.f, true, -30.f }, { 0.f, false, 0.f }, { 60.f, false, 0.f }, { 100.f, true, -30.f } };
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		const bool bHit = World->SweepSingleByChannel(Hit, FVector(-300.f, Case.Y, 0.f), FVector(300.f, Case.Y, 0.f), FQuat::Identity, ECC_WorldDynamic, FCollisionShape::MakeSphere(10.f));
		EXPECT_EQ(bHit, Case.bHits) << "at y = " << Case.Y;
		if (bHit && Case.bHits)
		{
			EXPECT_NEAR(Hit.Location.X, Case.HitX, 0.5f) << "at y = " << Case.Y;
			EXPECT_EQ(Hit.GetActor(), Pair);
		}
	}
}
