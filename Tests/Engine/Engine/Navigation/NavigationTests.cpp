// The navigation of a level: the mesh built at map load from the geometry inside the bounds volumes, projection,
// paths around obstacles, partial paths, random reachable points, which geometry counts, levels without bounds or
// without walkable geometry, and teardown.

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavigationPath.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "Components/BoxComponent.h"
#include "Components/BrushComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "Math/RandomSource.h"
#include "Support/LogCapture.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
	/** The floor's top; the floor reaches past the bounds on every side. */
	constexpr float FloorTop = 0.f;
	/** The bounds cover X and Y in ±BoundsHalf. */
	constexpr float BoundsHalf = 1000.f;
	/** The wall across the middle: X in ±50, Y in ±400, 300 tall. */
	const FVector WallHalfSize(50.f, 400.f, 150.f);

	class NavigationTest : public ::testing::Test
	{
	public:
		void SetUp() override { World = UWorld::CreateWorld(FName("NavigationMap"), 1); }
		void TearDown() override
		{
			World->DestroyWorld(EEndPlayReason::Quit);
			ARecastNavMesh::SetDefaultBuildSettings(FNavMeshBuildSettings());
		}

		/** A fresh world, so the next case can reuse the actor names. */
		void ResetWorld()
		{
			World->DestroyWorld(EEndPlayReason::Quit);
			World = UWorld::CreateWorld(FName("NavigationMap"), 1);
		}

		/** A placed actor whose root is a new primitive of the class, with the profile. */
		template <typename T>
		T* PlaceShape(const TCHAR* Name, const FVector& Location, FName Profile = UCollisionProfile::BlockAll_ProfileName)
		{
			FString Error;
			AActor* Actor = World->CreatePlacedActor(AActor::StaticClass(), FName(Name), Error);
			EXPECT_NE(Actor, nullptr) << *Error;
			T* Shape = NewObject<T>(Actor, T::StaticClass(), FName("Shape"));
			Actor->SetRootComponent(Shape);
			Shape->SetCollisionProfileName(Profile);
			Actor->SetActorLocation(Location);
			return Shape;
		}
		UBoxComponent* PlaceBox(const TCHAR* Name, const FVector& Location, const FVector& HalfSize)
		{
			UBoxComponent* Box = PlaceShape<UBoxComponent>(Name, Location);
			Box->InitBoxExtent(HalfSize);
			return Box;
		}
		ANavMeshBoundsVolume* PlaceBounds(const FVector& Location, const FVector& Extent, const TCHAR* Name = TEXT("NavBounds"))
		{
			FString Error;
			ANavMeshBoundsVolume* Bounds = Cast<ANavMeshBoundsVolume>(World->CreatePlacedActor(ANavMeshBoundsVolume::StaticClass(), FName(Name), Error));
			EXPECT_NE(Bounds, nullptr) << *Error;
			Bounds->GetBrushComponent()->BrushExtent = Extent;
			Bounds->SetActorLocation(Location);
			return Bounds;
		}
		/** A 30 m floor whose top is at FloorTop, and bounds over its middle 20 m. */
		void PlaceFloorAndBounds()
		{
			PlaceBox(TEXT("Floor"), FVector(0.f, 0.f, FloorTop - 10.f), FVector(1500.f, 1500.f, 10.f));
			PlaceBounds(FVector(0.f, 0.f, 100.f), FVector(BoundsHalf, BoundsHalf, 300.f));
		}
		/** The floor and bounds, the wall across the middle, and a platform too high to step onto. */
		void PlaceTestLevel()
		{
			PlaceFloorAndBounds();
			PlaceBox(TEXT("Wall"), FVector(0.f, 0.f, FloorTop + WallHalfSize.Z), WallHalfSize);
			PlaceBox(TEXT("Platform"), FVector(600.f, -700.f, FloorTop + 50.f), FVector(150.f, 150.f, 50.f));
		}

		/** Ends the map load (registration, then the navigation build) and returns the navigation system. */
		UNavigationSystem* Load()
		{
			World->InitializePlacedActors();
			return UNavigationSystem::GetCurrent<UNavigationSystem>(World);
		}
		ARecastNavMesh* NavMesh() const
		{
			UNavigationSystem* NavSys = World->GetNavigationSystem();
			return NavSys ? Cast<ARecastNavMesh>(NavSys->GetMainNavData()) : nullptr;
		}
		/** Whether the floor at (X, Y) is on the mesh: a projection from just above it with a small box. */
		bool IsOnMesh(float X, float Y) const
		{
			FNavLocation Location;
			UNavigationSystem* NavSys = World->GetNavigationSystem();
			return NavSys && NavSys->ProjectPointToNavigation(FVector(X, Y, FloorTop + 20.f), Location, FVector(5.f, 5.f, 50.f));
		}

		UWorld* World = nullptr;
	};

	/** The largest |Y| a path reaches. */
	float MaxAbsY(const TArray<FNavPathPoint>& Points)
	{
		float Result = 0.f;
		for (const FNavPathPoint& Point : Points)
		{
			Result = FMath::Max(Result, FMath::Abs(Point.Location.Y));
		}
		return Result;
	}
}

TEST_F(NavigationTest, ProjectionFindsTheNearestFloorPointInsideTheExtent)
{
	PlaceTestLevel();
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	ASSERT_GT(NavMesh()->GetNavMeshPolyCount(), 0);

	struct FCase
	{
		const char* What;
		FVector Point;
		FVector Extent;
		bool bHit;
		/** The surface a hit lands on. */
		float SurfaceZ = FloorTop;
	};
	const FCase Cases[] = {
		{ "above open floor", FVector(500.f, 500.f, 50.f), FVector(100.f, 100.f, 250.f), true },
		{ "too far above the floor", FVector(500.f, 500.f, 400.f), FVector(100.f, 100.f, 250.f), false },
		{ "the default extent reaches 250 down", FVector(500.f, 500.f, 200.f), INVALID_NAVEXTENT, true },
		{ "inside the wall, with room to reach its side", FVector(0.f, 0.f, 50.f), FVector(150.f, 150.f, 250.f), true },
		{ "inside the wall, with the default extent", FVector(0.f, 0.f, 50.f), INVALID_NAVEXTENT, false },
		{ "above the platform: its top, not the floor", FVector(600.f, -700.f, 150.f), FVector(10.f, 10.f, 200.f), true, FloorTop + 100.f },
		{ "floor outside the bounds", FVector(1200.f, 0.f, 20.f), FVector(100.f, 100.f, 250.f), false },
		{ "near the bounds' edge, where the floor goes on", FVector(985.f, 0.f, 20.f), FVector(20.f, 20.f, 50.f), true },
	};
	for (const FCase& Case : Cases)
	{
		FNavLocation Location(FVector(1.f, 2.f, 3.f));
		EXPECT_EQ(NavSys->ProjectPointToNavigation(Case.Point, Location, Case.Extent), Case.bHit) << Case.What;
		if (!Case.bHit)
		{
			EXPECT_EQ(Location.Location, FVector(1.f, 2.f, 3.f)) << Case.What << ": a miss leaves the location alone";
			continue;
		}
		EXPECT_TRUE(Location.HasNodeRef()) << Case.What;
		EXPECT_GE(Location.Location.Z, Case.SurfaceZ - 1.f) << Case.What;
		EXPECT_LE(Location.Location.Z, Case.SurfaceZ + ARecastNavMesh::GetDefaultBuildSettings().CellHeight + 1.f) << Case.What << ": the mesh lies on the surface";
	}

	// Straight above open floor the projection keeps X and Y; from inside the wall it lands beside it, an agent
	// radius off its side.
	FNavLocation Open;
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(500.f, 500.f, 50.f), Open, FVector(100.f, 100.f, 250.f)));
	EXPECT_NEAR(Open.Location.X, 500.f, 1.f);
	EXPECT_NEAR(Open.Location.Y, 500.f, 1.f);
	FNavLocation Beside;
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(-10.f, 0.f, 50.f), Beside, FVector(150.f, 150.f, 250.f)));
	EXPECT_LE(Beside.Location.X, -WallHalfSize.X - 34.f + 1.f);
	EXPECT_GE(Beside.Location.X, -WallHalfSize.X - 34.f - 2.f * 19.f);
	EXPECT_NEAR(Beside.Location.Y, 0.f, 1.f);
}

TEST_F(NavigationTest, PathsGoAroundTheWallTheSameWayEveryBuild)
{
	PlaceTestLevel();
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	const FVector Start(-500.f, 0.f, 10.f);
	const FVector End(500.f, 0.f, 10.f);

	const FPathFindingResult Result = NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, Start, End));
	ASSERT_TRUE(Result.IsSuccessful());
	ASSERT_TRUE(Result.Path && Result.Path->IsValid());
	EXPECT_FALSE(Result.IsPartial());
	const TArray<FNavPathPoint>& Points = Result.Path->GetPathPoints();
	ASSERT_GE(Points.Num(), 3) << "a corner at least, past the wall's end";
	EXPECT_NEAR(Points[0].Location.X, Start.X, 1.f);
	EXPECT_NEAR(Points[0].Location.Y, Start.Y, 1.f);
	EXPECT_NEAR(Points.Last().Location.X, End.X, 1.f);
	EXPECT_NEAR(Points.Last().Location.Y, End.Y, 1.f);
	EXPECT_GE(MaxAbsY(Points), WallHalfSize.Y + 34.f - 1.f) << "the path rounds the wall's end, an agent radius off it";
	EXPECT_GT(Result.Path->GetLength(), 2.f * FMath::Sqrt(500.f * 500.f + 434.f * 434.f) - 5.f);
	EXPECT_LT(Result.Path->GetLength(), 2.f * FMath::Sqrt(500.f * 500.f + 500.f * 500.f));

	// Content's path object carries the same corners.
	UNavigationPath* Path = UNavigationSystem::FindPathToLocationSynchronously(World, Start, End);
	ASSERT_NE(Path, nullptr);
	EXPECT_TRUE(Path->IsValid());
	EXPECT_FALSE(Path->IsPartial());
	ASSERT_EQ(Path->PathPoints.Num(), Points.Num());
	for (int32 Index = 0; Index < Points.Num(); ++Index)
	{
		EXPECT_EQ(Path->PathPoints[Index], Points[Index].Location);
	}
	EXPECT_FLOAT_EQ(Path->GetPathLength(), Result.Path->GetLength());

	// The same level builds the same mesh: the same corners, bit for bit.
	const TArray<FNavPathPoint> First = Points;
	ResetWorld();
	PlaceTestLevel();
	UNavigationSystem* Again = Load();
	ASSERT_NE(Again, nullptr);
	const FPathFindingResult Second = Again->FindPathSync(FPathFindingQuery(nullptr, nullptr, Start, End));
	ASSERT_TRUE(Second.IsSuccessful());
	ASSERT_EQ(Second.Path->GetPathPoints().Num(), First.Num());
	for (int32 Index = 0; Index < First.Num(); ++Index)
	{
		EXPECT_EQ(Second.Path->GetPathPoints()[Index].Location, First[Index].Location);
	}
}

TEST_F(NavigationTest, UnreachableGoalsGivePartialPathsAndEndsOffTheMeshNone)
{
	PlaceTestLevel();
	PlaceBox(TEXT("BigPlatform"), FVector(-600.f, 600.f, FloorTop + 50.f), FVector(250.f, 250.f, 50.f));
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	const FVector Start(-500.f, -500.f, 10.f);
	// The top of the big platform is walkable, but a metre up from the floor: no step reaches it.
	const FVector OnPlatform(-600.f, 600.f, FloorTop + 110.f);
	FNavLocation Top;
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(OnPlatform, Top, FVector(10.f, 10.f, 50.f)));

	const FPathFindingResult Partial = NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, Start, OnPlatform));
	ASSERT_TRUE(Partial.IsSuccessful());
	EXPECT_TRUE(Partial.IsPartial());
	ASSERT_TRUE(Partial.Path->IsValid());
	const FVector Reached = Partial.Path->GetDestinationLocation();
	EXPECT_NEAR(Reached.Z, FloorTop, 11.f) << "the path ends on the floor at the platform's foot";
	EXPECT_LT(FVector::Dist2D(Reached, OnPlatform), 250.f * FMath::Sqrt(2.f) + 100.f);

	FPathFindingQuery Strict(nullptr, nullptr, Start, OnPlatform);
	Strict.bAllowPartialPaths = false;
	EXPECT_EQ(NavSys->FindPathSync(Strict).Result, ENavigationQueryResult::Fail);

	UNavigationPath* Path = UNavigationSystem::FindPathToLocationSynchronously(World, Start, OnPlatform);
	ASSERT_NE(Path, nullptr);
	EXPECT_TRUE(Path->IsValid());
	EXPECT_TRUE(Path->IsPartial());

	// An end (or a start) off the mesh: no path at all, and an invalid path object.
	const FVector Outside(1400.f, 0.f, 10.f);
	EXPECT_EQ(NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, Start, Outside)).Result, ENavigationQueryResult::Error);
	EXPECT_EQ(NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, Outside, Start)).Result, ENavigationQueryResult::Error);
	UNavigationPath* None = UNavigationSystem::FindPathToLocationSynchronously(World, Start, Outside);
	ASSERT_NE(None, nullptr);
	EXPECT_FALSE(None->IsValid());
	EXPECT_TRUE(None->PathPoints.IsEmpty());
	EXPECT_EQ(None->GetPathLength(), 0.f);

	// A path to where one stands still has its two ends.
	const FPathFindingResult Here = NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, Start, Start));
	ASSERT_TRUE(Here.IsSuccessful());
	EXPECT_TRUE(Here.Path->IsValid());
	EXPECT_EQ(Here.Path->GetLength(), 0.f);
}

TEST_F(NavigationTest, RandomReachablePointsComeFromTheWorldsGeneratorAndStopAtWalls)
{
	PlaceTestLevel();
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	const FVector Origin(-500.f, 0.f, 10.f);

	// A scripted generator places the point: direction 0 (along +X), the whole radius.
	FScriptedRandom Scripted;
	for (int32 Draw = 0; Draw < 4; ++Draw)
	{
		Scripted.Push(Draw % 2 == 0 ? 0 : CM_RAND_MAX);
	}
	World->SetRandomSource(&Scripted);
	FNavLocation Open;
	ASSERT_TRUE(NavSys->GetRandomReachablePointInRadius(Origin, 200.f, Open));
	EXPECT_EQ(Scripted.GetDrawCount(), 2) << "the direction, then the distance";
	EXPECT_NEAR(Open.Location.X, -300.f, 1.f);
	EXPECT_NEAR(Open.Location.Y, 0.f, 1.f);
	EXPECT_NEAR(Open.Location.Z, FloorTop, 11.f);
	EXPECT_TRUE(Open.HasNodeRef());
	// The same draw with a radius reaching past the wall stops at its side.
	FNavLocation Stopped;
	ASSERT_TRUE(NavSys->GetRandomReachablePointInRadius(Origin, 600.f, Stopped));
	EXPECT_EQ(Scripted.GetDrawCount(), 4);
	EXPECT_LE(Stopped.Location.X, -WallHalfSize.X - 34.f + 1.f);
	EXPECT_GE(Stopped.Location.X, -WallHalfSize.X - 34.f - 2.f * 19.f);
	World->SetRandomSource(nullptr);

	// Seeded draws: every point on the mesh, within the radius and on this side of the wall.
	World->SeedRandom(7);
	TArray<FVector> Drawn;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		FNavLocation Point;
		ASSERT_TRUE(NavSys->GetRandomReachablePointInRadius(Origin, 600.f, Point));
		EXPECT_LE(FVector::Dist2D(Point.Location, Origin), 600.f + 1.f);
		EXPECT_LT(Point.Location.X, -WallHalfSize.X);
		FNavLocation Projected;
		EXPECT_TRUE(NavSys->ProjectPointToNavigation(Point.Location, Projected, FVector(1.f, 1.f, 1.f)));
		Drawn.Add(Point.Location);
	}
	World->SeedRandom(7);
	for (const FVector& Expected : Drawn)
	{
		FNavLocation Point;
		ASSERT_TRUE(NavSys->GetRandomReachablePointInRadius(Origin, 600.f, Point));
		EXPECT_EQ(Point.Location, Expected) << "the seed decides the points";
	}

	FNavLocation Unused;
	EXPECT_FALSE(NavSys->GetRandomReachablePointInRadius(Origin, 0.f, Unused)) << "no radius";
	EXPECT_FALSE(NavSys->GetRandomReachablePointInRadius(FVector(1400.f, 0.f, 10.f), 300.f, Unused)) << "origin off the mesh";
}

TEST_F(NavigationTest, WhatShapesTheMeshAndWhatDoesNot)
{
	// A 2 m block at the middle of the floor, set up per case; the floor under its middle is on the mesh only when
	// the block does not count.
	struct FCase
	{
		const char* What;
		void (*Setup)(UBoxComponent* Block);
		bool bCarves;
	};
	const FCase Cases[] = {
		{ "blocking", [](UBoxComponent*) {}, true },
		{ "cannot affect navigation", [](UBoxComponent* Block) { Block->SetCanEverAffectNavigation(false); }, false },
		{ "overlaps pawns only", [](UBoxComponent* Block) { Block->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName); }, false },
		{ "ignores pawns", [](UBoxComponent* Block) { Block->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore); }, false },
		{ "no collision", [](UBoxComponent* Block) { Block->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName); }, false },
		{ "simulating physics", [](UBoxComponent* Block) { Block->SetSimulatePhysics(true); }, false },
	};
	for (const FCase& Case : Cases)
	{
		ResetWorld();
		PlaceFloorAndBounds();
		UBoxComponent* Block = PlaceBox(TEXT("Block"), FVector(0.f, 0.f, FloorTop + 100.f), FVector(100.f));
		Case.Setup(Block);
		ASSERT_NE(Load(), nullptr) << Case.What;
		EXPECT_EQ(IsOnMesh(0.f, 0.f), !Case.bCarves) << Case.What;
		EXPECT_TRUE(IsOnMesh(400.f, 0.f)) << Case.What;
	}

	// A character standing in the level does not shape it.
	ResetWorld();
	PlaceFloorAndBounds();
	FString Error;
	AActor* Character = World->CreatePlacedActor(ACharacter::StaticClass(), FName("Standing"), Error);
	ASSERT_NE(Character, nullptr) << *Error;
	Character->SetActorLocation(FVector(0.f, 0.f, FloorTop + 90.f));
	ASSERT_NE(Load(), nullptr);
	EXPECT_TRUE(IsOnMesh(0.f, 0.f));
}

TEST_F(NavigationTest, SpheresCapsulesAndScaledMeshesCarveTheirFootprints)
{
	// Each case places one obstacle at the floor's middle; a point inside its footprint is off the mesh, one a
	// little past its footprint and the agent radius is on it.
	struct FCase
	{
		const char* What;
		/** Places the obstacle; returns its footprint's half size along X. */
		float (*Place)(NavigationTest& Test, UWorld* World);
	};
	const FCase Cases[] = {
		{ "sphere", [](NavigationTest& Test, UWorld*) {
			Test.PlaceShape<USphereComponent>(TEXT("Ball"), FVector(0.f, 0.f, FloorTop + 80.f))->InitSphereRadius(100.f);
			return 100.f; } },
		{ "standing capsule", [](NavigationTest& Test, UWorld*) {
			Test.PlaceShape<UCapsuleComponent>(TEXT("Post"), FVector(0.f, 0.f, FloorTop + 150.f))->InitCapsuleSize(80.f, 150.f);
			return 80.f; } },
		{ "capsule lying along X", [](NavigationTest& Test, UWorld*) {
			UCapsuleComponent* Log = Test.PlaceShape<UCapsuleComponent>(TEXT("Log"), FVector(0.f, 0.f, FloorTop + 40.f));
			Log->InitCapsuleSize(50.f, 250.f);
			Log->GetOwner()->SetActorRotation(FRotator(90.f, 0.f, 0.f));
			return 250.f; } },
		{ "convex mesh scaled 3x along X", [](NavigationTest& Test, UWorld* World) {
			UStaticMesh* Mesh = NewObject<UStaticMesh>(World, UStaticMesh::StaticClass(), FName("CubeHull"));
			FKConvexElem Hull;
			for (int32 Corner = 0; Corner < 8; ++Corner)
			{
				Hull.VertexData.Add(FVector((Corner & 1) ? 50.f : -50.f, (Corner & 2) ? 50.f : -50.f, (Corner & 4) ? 100.f : 0.f));
			}
			Mesh->AggGeom.ConvexElems.Add(Hull);
			UStaticMeshComponent* Component = Test.PlaceShape<UStaticMeshComponent>(TEXT("Crate"), FVector(0.f, 0.f, FloorTop));
			Component->StaticMesh = Mesh;
			Component->GetOwner()->SetActorScale3D(FVector(3.f, 1.f, 1.f));
			return 150.f; } },
	};
	for (const FCase& Case : Cases)
	{
		ResetWorld();
		PlaceFloorAndBounds();
		const float HalfSize = Case.Place(*this, World);
		ASSERT_NE(Load(), nullptr) << Case.What;
		EXPECT_FALSE(IsOnMesh(0.f, 0.f)) << Case.What;
		EXPECT_FALSE(IsOnMesh(HalfSize - 30.f, 0.f)) << Case.What << ": inside the footprint";
		EXPECT_TRUE(IsOnMesh(HalfSize + 34.f + 4.f * 19.f, 0.f)) << Case.What << ": past the footprint";
	}
}

TEST_F(NavigationTest, TriangleMeshesAreFloorWhicheverWayTheirTrianglesFace)
{
	// A 4 m square deck a metre above the floor, made of two triangles wound either way.
	for (const bool bClockwise : { false, true })
	{
		ResetWorld();
		PlaceFloorAndBounds();
		UStaticMesh* Mesh = NewObject<UStaticMesh>(World, UStaticMesh::StaticClass(), FName("Deck"));
		FKTriangleMeshElem Deck;
		Deck.Vertices = { FVector(-200.f, -200.f, 0.f), FVector(200.f, -200.f, 0.f), FVector(200.f, 200.f, 0.f), FVector(-200.f, 200.f, 0.f) };
		Deck.Indices = bClockwise ? TArray<int32>{ 0, 2, 1, 0, 3, 2 } : TArray<int32>{ 0, 1, 2, 0, 2, 3 };
		Mesh->AggGeom.TriangleMeshElems.Add(Deck);
		UStaticMeshComponent* Component = PlaceShape<UStaticMeshComponent>(TEXT("Deck"), FVector(500.f, 500.f, FloorTop + 100.f));
		Component->StaticMesh = Mesh;
		UNavigationSystem* NavSys = Load();
		ASSERT_NE(NavSys, nullptr);
		FNavLocation OnDeck;
		ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(500.f, 500.f, FloorTop + 130.f), OnDeck, FVector(5.f, 5.f, 50.f))) << bClockwise;
		EXPECT_NEAR(OnDeck.Location.Z, FloorTop + 100.f, 11.f) << bClockwise;
		EXPECT_FALSE(IsOnMesh(500.f, 500.f)) << bClockwise << ": the floor under the deck lacks the headroom";
	}
}

TEST_F(NavigationTest, BuildSettingsShapeTheMesh)
{
	// A wider agent keeps further from the wall; a smaller step leaves a 30 cm ledge unreachable.
	FNavMeshBuildSettings Wide;
	Wide.AgentRadius = 120.f;
	Wide.AgentMaxStepHeight = 20.f;
	ARecastNavMesh::SetDefaultBuildSettings(Wide);
	PlaceTestLevel();
	PlaceBox(TEXT("Ledge"), FVector(-600.f, 600.f, FloorTop + 15.f), FVector(250.f, 250.f, 15.f));
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	EXPECT_EQ(NavMesh()->GetBuildSettings(), Wide);
	EXPECT_FALSE(IsOnMesh(-WallHalfSize.X - 34.f - 2.f * 19.f, 0.f)) << "room for the default agent, not this one";
	EXPECT_TRUE(IsOnMesh(-WallHalfSize.X - 120.f - 3.f * 19.f, 0.f));
	const FVector OnLedge(-600.f, 600.f, FloorTop + 40.f);
	EXPECT_TRUE(NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, FVector(-500.f, -500.f, 10.f), OnLedge)).IsPartial());

	ResetWorld();
	ARecastNavMesh::SetDefaultBuildSettings(FNavMeshBuildSettings());
	PlaceTestLevel();
	PlaceBox(TEXT("Ledge"), FVector(-600.f, 600.f, FloorTop + 15.f), FVector(250.f, 250.f, 15.f));
	NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	EXPECT_TRUE(IsOnMesh(-WallHalfSize.X - 34.f - 2.f * 19.f, 0.f));
	const FPathFindingResult Climb = NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, FVector(-500.f, -500.f, 10.f), OnLedge));
	EXPECT_TRUE(Climb.IsSuccessful() && !Climb.IsPartial()) << "a 35 cm step climbs it";
}

TEST_F(NavigationTest, WithoutBoundsThereIsNoNavigation)
{
	PlaceBox(TEXT("Floor"), FVector(0.f, 0.f, FloorTop - 10.f), FVector(1500.f, 1500.f, 10.f));
	EXPECT_EQ(Load(), nullptr);
	EXPECT_EQ(World->GetNavigationSystem(), nullptr);
	EXPECT_FALSE(TActorIterator<ANavigationData>(World)) << "no navigation data is spawned";
	EXPECT_EQ(UNavigationSystem::FindPathToLocationSynchronously(World, FVector(-500.f, 0.f, 10.f), FVector(500.f, 0.f, 10.f)), nullptr);
	EXPECT_EQ(UNavigationSystem::InitializeForWorld(World), nullptr);
}

TEST_F(NavigationTest, BoundsWithoutWalkableGeometryGiveAnEmptyMeshAndSaySoOnce)
{
	FLogCapture Log;
	PlaceBox(TEXT("FarFloor"), FVector(5000.f, 0.f, FloorTop - 10.f), FVector(1000.f, 1000.f, 10.f));
	PlaceBounds(FVector(0.f, 0.f, 100.f), FVector(BoundsHalf, BoundsHalf, 300.f));
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr) << "the bounds give the level its navigation";
	ASSERT_NE(NavMesh(), nullptr);
	EXPECT_EQ(NavMesh()->GetNavMeshPolyCount(), 0);
	EXPECT_NE(NavMesh()->GetRecastMesh(), nullptr);
	FNavLocation Location;
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(0.f, 0.f, 10.f), Location, FVector(500.f, 500.f, 500.f)));
	EXPECT_EQ(NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, FVector::ZeroVector, FVector(100.f, 0.f, 0.f))).Result, ENavigationQueryResult::Error);
	EXPECT_FALSE(NavSys->GetRandomReachablePointInRadius(FVector::ZeroVector, 500.f, Location));

	int32 Lines = 0;
	for (const FLogLine& Line : Log.Lines)
	{
		Lines += Line.Message.Contains(TEXT("no walkable geometry")) ? 1 : 0;
		EXPECT_NE(Line.Verbosity, ELogVerbosity::Error) << *Line.Message;
	}
	EXPECT_EQ(Lines, 1);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("NavigationMap: the navigation bounds hold no walkable geometry")));
}

TEST_F(NavigationTest, BoundsTooLargeForOneMeshFailWithAnError)
{
	FLogCapture Log;
	PlaceBox(TEXT("Floor"), FVector(0.f, 0.f, FloorTop - 10.f), FVector(1500.f, 1500.f, 10.f));
	PlaceBounds(FVector::ZeroVector, FVector(100000.f, 100000.f, 300.f));
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	EXPECT_EQ(NavMesh()->GetNavMeshPolyCount(), 0);
	EXPECT_FALSE(IsOnMesh(0.f, 0.f));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("use larger cells or smaller bounds")));
	EXPECT_FALSE(Log.Contains(ELogVerbosity::Warning, TEXT("no walkable geometry"))) << "a failed build is not an empty level";
}

TEST_F(NavigationTest, SeveralBoundsVolumesEachCoverTheirPart)
{
	// Two volumes over the two ends of the floor; the middle stays without mesh.
	PlaceBox(TEXT("Floor"), FVector(0.f, 0.f, FloorTop - 10.f), FVector(1500.f, 1500.f, 10.f));
	PlaceBounds(FVector(-800.f, 0.f, 0.f), FVector(400.f, 400.f, 200.f), TEXT("West"));
	PlaceBounds(FVector(800.f, 0.f, 0.f), FVector(400.f, 400.f, 200.f), TEXT("East"));
	ASSERT_NE(Load(), nullptr);
	EXPECT_TRUE(IsOnMesh(-800.f, 0.f));
	EXPECT_TRUE(IsOnMesh(800.f, 0.f));
	EXPECT_FALSE(IsOnMesh(0.f, 0.f));
	EXPECT_FALSE(IsOnMesh(-800.f, 600.f));
}

TEST_F(NavigationTest, TeardownDropsTheNavigationData)
{
	PlaceTestLevel();
	UNavigationSystem* NavSys = Load();
	ASSERT_NE(NavSys, nullptr);
	const TWeakObjectPtr<UNavigationSystem> WeakSystem(NavSys);
	const TWeakObjectPtr<ANavigationData> WeakData(NavSys->GetMainNavData());
	ASSERT_TRUE(WeakData.IsValid());
	World->DestroyWorld(EEndPlayReason::Quit);
	EXPECT_FALSE(WeakSystem.IsValid());
	EXPECT_FALSE(WeakData.IsValid());
	World = UWorld::CreateWorld(FName("NavigationMap"), 1);
	EXPECT_EQ(World->GetNavigationSystem(), nullptr) << "a new world starts without navigation";
}
