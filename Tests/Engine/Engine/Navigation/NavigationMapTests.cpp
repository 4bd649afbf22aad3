// Navigation from a map file: a bounds volume placed like any volume, static-mesh actors with mesh assets (a scaled
// ramp), the build at the end of the load, and the navigation data the level gains.

#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "Engine/Content/ContentTestProject.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Maps/MapLoader.h"

#include <gtest/gtest.h>

namespace
{
	class NavigationMapTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FContentTestProject::Get().Activate();
			FContentTestProject::Get().WriteFile("Content/Navigation/SM_Slab.json", R"({ "Type": "StaticMesh",
				"Collision": [ { "Shape": "Box", "Center": [0, 0, -10], "Extent": [1500, 1500, 10] } ] })");
			World = UWorld::CreateWorld(FName("NavigationMapWorld"), 1);
		}
		void TearDown() override { World->DestroyWorld(EEndPlayReason::Quit); }

		/** Writes a map of the floor, a ramp scaled four times (2 m high at its top) and the given extra actors. */
		static void WriteMap(const std::string& Name, const std::string& ExtraActors)
		{
			FContentTestProject::Get().WriteFile("Content/Navigation/" + Name + ".json", R"({ "Type": "Map", "Actors": [
				{ "Name": "Floor", "Class": "/Script/Engine.StaticMeshActor",
				  "Components": { "StaticMeshComponent0": { "StaticMesh": "/Game/Navigation/SM_Slab" } } },
				{ "Name": "Ramp", "Class": "/Script/Engine.StaticMeshActor", "Location": [0, 0, 0], "Scale": [4, 4, 4],
				  "Components": { "StaticMeshComponent0": { "StaticMesh": "/Game/Meshes/SM_Ramp" } } })" + ExtraActors + "] }");
		}

		UWorld* World = nullptr;
	};
}

TEST_F(NavigationMapTest, APlacedBoundsVolumeGivesTheLevelItsNavigation)
{
	WriteMap("Navigable", R"(,
		{ "Name": "NavBounds", "Class": "/Script/Engine.NavMeshBoundsVolume", "Location": [0, 0, 100],
		  "Components": { "BrushComponent0": { "BrushExtent": [1000, 1000, 400] } } })");
	FString Error;
	ASSERT_TRUE(FMapLoader::LoadMap(World, "/Game/Navigation/Navigable", Error)) << *Error;

	UNavigationSystem* NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(World);
	ASSERT_NE(NavSys, nullptr);
	const ARecastNavMesh* NavMesh = Cast<ARecastNavMesh>(NavSys->GetMainNavData());
	ASSERT_NE(NavMesh, nullptr);
	EXPECT_GT(NavMesh->GetNavMeshPolyCount(), 0);
	const TArray<AActor*>& Actors = World->GetActorList();
	ASSERT_EQ(Actors.Num(), 5) << "the world settings, the three placed actors and the navigation data";
	EXPECT_EQ(Actors[4], NavMesh) << "the navigation data comes after what the map placed";

	// Halfway up the scaled ramp the mesh is a metre above the floor.
	FNavLocation OnRamp;
	ASSERT_TRUE(NavSys->ProjectPointToNavigation(FVector(200.f, 200.f, 250.f), OnRamp, FVector(10.f, 10.f, 250.f)));
	EXPECT_NEAR(OnRamp.Location.Z, 100.f, 15.f);
	const FPathFindingResult Up = NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, FVector(-500.f, 200.f, 10.f), FVector(380.f, 200.f, 210.f)));
	ASSERT_TRUE(Up.IsSuccessful());
	EXPECT_FALSE(Up.IsPartial()) << "the ramp is walkable to its top";
}

TEST_F(NavigationMapTest, AMapWithoutBoundsHasNoNavigationData)
{
	WriteMap("Unbounded", "");
	FString Error;
	ASSERT_TRUE(FMapLoader::LoadMap(World, "/Game/Navigation/Unbounded", Error)) << *Error;
	EXPECT_EQ(UNavigationSystem::GetCurrent<UNavigationSystem>(World), nullptr);
	EXPECT_FALSE(TActorIterator<ANavigationData>(World));
}
