// Navigation at the game's scale: the mesh build of a demo-sized level (a 30 m floor with a few obstacles) and of a
// 60 m level with 50 obstacles, a projection onto the mesh and a 30 m path. Each is timed beside the same work done
// directly on Recast and Detour in this program (the bare build runs on the triangles the level gives), and the
// ratio is printed. Heap allocations are counted at malloc level, for both sides.

#include "HeapCounter.h"

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavMeshBuildInput.h"
#include "AI/Navigation/NavigationPath.h"
#include "AI/Navigation/NavigationSystem.h"
#include "AI/Navigation/RecastNavMesh.h"
#include "Components/BoxComponent.h"
#include "Components/BrushComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "Math/RandomSource.h"
#include "UObject/UObjectGlobals.h"

#include "DetourCommon.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "DetourNavMeshQuery.h"
#include "Recast.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	double Seconds(FClock::time_point From, FClock::time_point To)
	{
		return std::chrono::duration<double>(To - From).count();
	}

	/** A seeded generator, so every run builds the same level. */
	struct FBenchRandom
	{
		// Each instance starts the same sequence again, so the level and the query points both
		// draw from seed 12345 and neither depends on how many numbers the other has used.
		FMsvcRandom Source{ 12345u };
		float Range(float Min, float Max) { return Min + (Max - Min) * (float(Source.Next()) / CM_RAND_MAX); }
	};

	/** The two sides of a comparison, summed over the run. */
	struct FComparison
	{
		double StandInSeconds = 0.;
		double DetourSeconds = 0.;
		uint64 StandInAllocations = 0;
		uint64 DetourAllocations = 0;
		int64 Calls = 0;

		void Report(benchmark::State& State, const char* Unit, double Scale) const
		{
			// At least 1, so a run with no calls reports zeros instead of dividing by zero.
			const double Count = double(FMath::Max<int64>(Calls, 1));
			// Scale turns seconds into the named unit before averaging: 0.5 s summed over 100
			// calls with a Scale of 1.e3 gives 5 ms per call.
			State.counters[FString::Printf("stand-in %s", Unit).ToStdString()] = StandInSeconds * Scale / Count;
			State.counters[FString::Printf("Detour %s", Unit).ToStdString()] = DetourSeconds * Scale / Count;
			State.counters["ratio"] = DetourSeconds > 0. ? StandInSeconds / DetourSeconds : 0.;
			State.counters["stand-in allocs/call"] = double(StandInAllocations) / Count;
			State.counters["Detour allocs/call"] = double(DetourAllocations) / Count;
		}
	};

	/** A level as a map places it: a floor, obstacles on it and bounds over it, built at the end of the load. */
	struct FNavBenchLevel
	{
		UWorld* World = nullptr;
		UNavigationSystem* NavSys = nullptr;
		float HalfSize = 0.f;

		FNavBenchLevel(float InHalfSize, int32 Obstacles)
			: HalfSize(InHalfSize)
		{
			World = UWorld::CreateWorld(FName("BenchNavigation"), 7);
			// The box's centre lies 10 below zero with a half height of 10, so the floor's top is
			// at Z 0, the height the obstacles are placed from.
			PlaceBox(FVector(0.f, 0.f, -10.f), FVector(HalfSize, HalfSize, 10.f), 0.f);
			FBenchRandom Random;
			for (int32 Index = 0; Index < Obstacles; ++Index)
			{
				// Centres stay within 80% of the half size, so no obstacle hangs over the edge: on
				// the 1500 floor a centre lies at most 1200 out, and the largest box, 200 by 200,
				// adds at most 283 when turned, which makes 1483.
				const FVector Location(Random.Range(-0.8f, 0.8f) * HalfSize, Random.Range(-0.8f, 0.8f) * HalfSize, 0.f);
				// Indices 4, 9, 14 and so on become pillars: one of 6 obstacles, ten of 50. The
				// rest are boxes.
				if (Index % 5 == 4)
				{
					// Raised by its half height of 150, so the pillar's lower end touches the
					// floor.
					UCapsuleComponent* Pillar = PlaceShape<UCapsuleComponent>(Location + FVector(0.f, 0.f, 150.f), 0.f);
					Pillar->InitCapsuleSize(Random.Range(30.f, 80.f), 150.f);
					continue;
				}
				const FVector Half(Random.Range(40.f, 200.f), Random.Range(40.f, 200.f), Random.Range(50.f, 150.f));
				PlaceBox(Location + FVector(0.f, 0.f, Half.Z), Half, Random.Range(0.f, 90.f));
			}
			FString Error;
			ANavMeshBoundsVolume* Bounds = Cast<ANavMeshBoundsVolume>(World->CreatePlacedActor(ANavMeshBoundsVolume::StaticClass(), FName("NavBounds"), Error));
			check(Bounds);
			// Set before InitializePlacedActors, since the mesh is built from the placed level
			// during that call. The tallest obstacles reach Z 300, a half height of 150 standing
			// on the floor.
			Bounds->GetBrushComponent()->BrushExtent = FVector(HalfSize, HalfSize, 400.f);
			World->InitializePlacedActors();
			NavSys = UNavigationSystem::GetCurrent<UNavigationSystem>(World);
			// Stops at once on a level without a mesh, which would otherwise be timed as very fast
			// work. NavSys is tested first because GetNavMesh reads through it.
			check(NavSys && GetNavMesh()->GetNavMeshPolyCount() > 0);
		}
		~FNavBenchLevel() { World->DestroyWorld(EEndPlayReason::Quit); }

		// Returns the shape at its default size; the caller gives it its extent afterwards. The
		// shape becomes the root before the actor is moved, because an actor's transform is that
		// of its root component.
		template <typename T>
		T* PlaceShape(const FVector& Location, float Yaw)
		{
			FString Error;
			AActor* Actor = World->CreatePlacedActor(AActor::StaticClass(), NAME_None, Error);
			T* Shape = NewObject<T>(Actor, T::StaticClass(), FName("Shape"));
			Actor->SetRootComponent(Shape);
			Shape->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
			Actor->SetActorLocationAndRotation(Location, FRotator(0.f, Yaw, 0.f));
			return Shape;
		}
		void PlaceBox(const FVector& Location, const FVector& Half, float Yaw) { PlaceShape<UBoxComponent>(Location, Yaw)->InitBoxExtent(Half); }

		ARecastNavMesh* GetNavMesh() const { return Cast<ARecastNavMesh>(NavSys->GetMainNavData()); }
	};

	// Recast's up axis is Y, so Y and Z change places: (100, 200, 50) becomes (100, 50, 200).
	// Units stay centimetres. No sign changes, so it serves for half extents too, and a box's Min
	// and Max remain its minimum and maximum.
	void ToRecast(const FVector& V, float* Out)
	{
		Out[0] = V.X;
		Out[1] = V.Z;
		Out[2] = V.Y;
	}

	/** The level's triangles as Recast takes them, and the grid over its bounds. */
	struct FBareInput
	{
		std::vector<float> Vertices;
		std::vector<int> Triangles;
		float BMin[3];
		float BMax[3];

		explicit FBareInput(const FNavBenchLevel& Level)
		{
			// Gathering happens here, once, and so stays outside the timed part of the bare build.
			const FNavMeshBuildSettings& Settings = ARecastNavMesh::GetDefaultBuildSettings();
			FNavMeshBuildInput Input;
			FNavMeshBuildInput::Gather(*Level.World, Settings, Input);
			Vertices.resize(3 * size_t(Input.Vertices.Num()));
			for (int32 Index = 0; Index < Input.Vertices.Num(); ++Index)
			{
				ToRecast(Input.Vertices[Index], &Vertices[3 * Index]);
			}
			for (int32 Index = 0; Index < Input.Indices.Num(); Index += 3)
			{
				// Exchanging two axes mirrors the geometry, so the last two indices are exchanged
				// as well, (0, 1, 2) to (0, 2, 1), to keep each triangle facing the same side.
				// Recast takes the slope from the normal; a floor wound the wrong way would face
				// down and not be walkable.
				Triangles.insert(Triangles.end(), { Input.Indices[Index], Input.Indices[Index + 2], Input.Indices[Index + 1] });
			}
			const FBox Box = Input.GetRegionsBox().ExpandBy(Settings.GetGeometryMargin());
			ToRecast(Box.Min, BMin);
			ToRecast(Box.Max, BMax);
		}
	};

	/** The solo-mesh build of Recast's own sample with the same settings: heightfield, filters, regions, contours,
	 *  polygons, detail, Detour data. */
	dtNavMesh* BuildBare(const FBareInput& In)
	{
		const FNavMeshBuildSettings& S = ARecastNavMesh::GetDefaultBuildSettings();
		// False turns off the context's logging and timers, which would add to the measured time.
		rcContext Context(false);
		rcConfig Cfg{};
		Cfg.cs = S.CellSize;
		Cfg.ch = S.CellHeight;
		Cfg.walkableSlopeAngle = S.AgentMaxSlope;
		// Height and radius round up and the climb rounds down, so the grid never grants the agent
		// more room or a higher step than the settings do. With cells 10 high, a height of 144
		// becomes 15 cells and a step of 35 becomes 3.
		Cfg.walkableHeight = int(std::ceil(S.AgentHeight / Cfg.ch));
		Cfg.walkableClimb = int(std::floor(S.AgentMaxStepHeight / Cfg.ch));
		Cfg.walkableRadius = int(std::ceil(S.AgentRadius / Cfg.cs));
		// Edge length is given in cells, hence the division; the simplification error below is in
		// cells too, while the two detail values are in world units.
		Cfg.maxEdgeLen = int(1200.f / Cfg.cs);
		Cfg.maxSimplificationError = 1.3f;
		// Region areas count cells: 64 is a patch of 8 by 8, 400 one of 20 by 20. Isolated regions
		// below the first are dropped, and those below the second are merged into a neighbour
		// where possible.
		Cfg.minRegionArea = 64;
		Cfg.mergeRegionArea = 400;
		// Detour's own limit; dtCreateNavMeshData refuses a mesh with more vertices per polygon.
		Cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
		Cfg.detailSampleDist = 6.f * Cfg.cs;
		Cfg.detailSampleMaxError = Cfg.ch;
		rcVcopy(Cfg.bmin, In.BMin);
		rcVcopy(Cfg.bmax, In.BMax);
		rcCalcGridSize(Cfg.bmin, Cfg.bmax, Cfg.cs, &Cfg.width, &Cfg.height);
		const int VertexCount = int(In.Vertices.size() / 3);
		const int TriangleCount = int(In.Triangles.size() / 3);
		// Zero is the unwalkable area. rcMarkWalkableTriangles writes only the triangles within
		// the slope, so the steep ones keep this value.
		std::vector<unsigned char> Areas(TriangleCount, 0);

		rcHeightfield* Solid = rcAllocHeightfield();
		rcCreateHeightfield(&Context, *Solid, Cfg.width, Cfg.height, Cfg.bmin, Cfg.bmax, Cfg.cs, Cfg.ch);
		// Has to come before rasterizing, which copies each triangle's area into the spans it
		// makes.
		rcMarkWalkableTriangles(&Context, Cfg.walkableSlopeAngle, In.Vertices.data(), VertexCount, In.Triangles.data(), TriangleCount, Areas.data());
		rcRasterizeTriangles(&Context, In.Vertices.data(), VertexCount, In.Triangles.data(), Areas.data(), TriangleCount, *Solid, Cfg.walkableClimb);
		// Runs before the ledge filter: it makes low obstacles within the climb walkable again,
		// and would undo ledges already marked if it came later.
		rcFilterLowHangingWalkableObstacles(&Context, Cfg.walkableClimb, *Solid);
		rcFilterLedgeSpans(&Context, Cfg.walkableHeight, Cfg.walkableClimb, *Solid);
		rcFilterWalkableLowHeightSpans(&Context, Cfg.walkableHeight, *Solid);
		rcCompactHeightfield* Chf = rcAllocCompactHeightfield();
		rcBuildCompactHeightfield(&Context, Cfg.walkableHeight, Cfg.walkableClimb, *Solid, *Chf);
		rcFreeHeightField(Solid);
		// Shrinks the walkable area by the agent's radius, so a path for the agent's centre keeps
		// its body off the walls. It precedes the distance field and the regions, which must see
		// the shrunk area.
		rcErodeWalkableArea(&Context, Cfg.walkableRadius, *Chf);
		// rcBuildRegions grows its regions from this field and needs it first.
		rcBuildDistanceField(&Context, *Chf);
		rcBuildRegions(&Context, *Chf, 0, Cfg.minRegionArea, Cfg.mergeRegionArea);
		rcContourSet* Cset = rcAllocContourSet();
		rcBuildContours(&Context, *Chf, Cfg.maxSimplificationError, Cfg.maxEdgeLen, *Cset);
		rcPolyMesh* Pmesh = rcAllocPolyMesh();
		rcBuildPolyMesh(&Context, *Cset, Cfg.maxVertsPerPoly, *Pmesh);
		rcPolyMeshDetail* Dmesh = rcAllocPolyMeshDetail();
		// Samples heights from the compact heightfield, which therefore is freed only after this
		// step.
		rcBuildPolyMeshDetail(&Context, *Pmesh, *Chf, Cfg.detailSampleDist, Cfg.detailSampleMaxError, *Dmesh);
		rcFreeCompactHeightfield(Chf);
		rcFreeContourSet(Cset);
		for (int Index = 0; Index < Pmesh->npolys; ++Index)
		{
			// rcBuildPolyMesh leaves the flags at zero, and a default dtQueryFilter passes only
			// polygons with at least one flag set.
			Pmesh->flags[Index] = 1;
		}

		// Zeroed, so the fields not set below mean no off-mesh connections and a tile at (0, 0).
		dtNavMeshCreateParams P{};
		P.verts = Pmesh->verts;
		P.vertCount = Pmesh->nverts;
		P.polys = Pmesh->polys;
		P.polyAreas = Pmesh->areas;
		P.polyFlags = Pmesh->flags;
		P.polyCount = Pmesh->npolys;
		P.nvp = Pmesh->nvp;
		P.detailMeshes = Dmesh->meshes;
		P.detailVerts = Dmesh->verts;
		P.detailVertsCount = Dmesh->nverts;
		P.detailTris = Dmesh->tris;
		P.detailTriCount = Dmesh->ntris;
		// World units here, unlike the cell counts of the same names in Cfg.
		P.walkableHeight = S.AgentHeight;
		P.walkableRadius = S.AgentRadius;
		P.walkableClimb = S.AgentMaxStepHeight;
		rcVcopy(P.bmin, Pmesh->bmin);
		rcVcopy(P.bmax, Pmesh->bmax);
		P.cs = Cfg.cs;
		P.ch = Cfg.ch;
		// The bounding volume tree lets Detour find polygons by area without visiting every one in
		// the tile.
		P.buildBvTree = true;
		unsigned char* Data = nullptr;
		int DataSize = 0;
		dtNavMesh* Mesh = nullptr;
		if (dtCreateNavMeshData(&P, &Data, &DataSize))
		{
			Mesh = dtAllocNavMesh();
			// DT_TILE_FREE_DATA hands Data to the mesh, so the caller's dtFreeNavMesh releases
			// both. If no data could be made, the function returns null.
			Mesh->init(Data, DataSize, DT_TILE_FREE_DATA);
		}
		// Data holds its own copy of the polygons and detail, so neither source is needed any
		// more.
		rcFreePolyMesh(Pmesh);
		rcFreePolyMeshDetail(Dmesh);
		return Mesh;
	}

	/** Rebuilding the level's mesh through the navigation system (gathering the geometry included), beside the
	 *  bare Recast build of the same triangles. */
	void BuildBenchmark(benchmark::State& State, float HalfSize, int32 Obstacles)
	{
		FNavBenchLevel Level(HalfSize, Obstacles);
		const FBareInput Bare(Level);
		FComparison Comparison;
		for (auto _ : State)
		{
			uint64 Allocations = GetHeapAllocationCount();
			const FClock::time_point Start = FClock::now();
			Level.NavSys->Build();
			const FClock::time_point Middle = FClock::now();
			Comparison.StandInAllocations += GetHeapAllocationCount() - Allocations;
			Allocations = GetHeapAllocationCount();
			dtNavMesh* Mesh = BuildBare(Bare);
			const FClock::time_point End = FClock::now();
			Comparison.DetourAllocations += GetHeapAllocationCount() - Allocations;
			// Freed after End is taken, so releasing the mesh counts for neither side.
			dtFreeNavMesh(Mesh);
			Comparison.StandInSeconds += Seconds(Start, Middle);
			Comparison.DetourSeconds += Seconds(Middle, End);
			++Comparison.Calls;
			State.SetIterationTime(Seconds(Start, Middle));
		}
		Comparison.Report(State, "ms", 1.e3);
		State.counters["polygons"] = double(Level.GetNavMesh()->GetNavMeshPolyCount());
		State.counters["triangles"] = double(Bare.Triangles.size() / 3);
	}

	void BM_BuildDemoSizedLevel(benchmark::State& State)
	{
		BuildBenchmark(State, 1500.f, 6);
	}
	// Without UseManualTime the library would report its own clock, with both sides in it.
	BENCHMARK(BM_BuildDemoSizedLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

	void BM_BuildLargeLevel(benchmark::State& State)
	{
		BuildBenchmark(State, 3000.f, 50);
	}
	BENCHMARK(BM_BuildLargeLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

	/** The points a query batch starts from, spread over the level's floor. */
	std::vector<FVector> QueryPoints(const FNavBenchLevel& Level, int32 Count, float Z)
	{
		FBenchRandom Random;
		std::vector<FVector> Points;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Points reach 90% of the half size, 1350 on the 1500 floor. Some can fall on or
			// inside obstacles, so not every projection need succeed.
			Points.push_back(FVector(Random.Range(-0.9f, 0.9f) * Level.HalfSize, Random.Range(-0.9f, 0.9f) * Level.HalfSize, Z));
		}
		return Points;
	}

	/** The game's projection (extent 100, 100, 250) of points above the floor, beside Detour's nearest-polygon query. */
	void BM_ProjectPointToNavigation(benchmark::State& State)
	{
		FNavBenchLevel Level(1500.f, 6);
		const std::vector<FVector> Points = QueryPoints(Level, 256, 80.f);
		std::vector<float> RecastPoints(3 * Points.size());
		for (size_t Index = 0; Index < Points.size(); ++Index)
		{
			// Converted ahead of the loop, so the Detour side is not charged for the change of
			// axes.
			ToRecast(Points[Index], &RecastPoints[3 * Index]);
		}
		const FVector Extent(100.f, 100.f, 250.f);
		float HalfExtents[3];
		ToRecast(Extent, HalfExtents);
		dtNavMeshQuery* Query = dtAllocNavMeshQuery();
		// The query runs on the level's own Detour mesh, so both sides search the same polygons
		// and differ only in the work around the search.
		Query->init(Level.GetNavMesh()->GetRecastMesh(), 2048);
		dtQueryFilter Filter;

		FComparison Comparison;
		int64 Hits = 0;
		for (auto _ : State)
		{
			uint64 Allocations = GetHeapAllocationCount();
			const FClock::time_point Start = FClock::now();
			for (const FVector& Point : Points)
			{
				FNavLocation Location;
				// The hits are counted for the report, which also keeps the calls' results in use.
				Hits += Level.NavSys->ProjectPointToNavigation(Point, Location, Extent) ? 1 : 0;
			}
			const FClock::time_point Middle = FClock::now();
			Comparison.StandInAllocations += GetHeapAllocationCount() - Allocations;
			Allocations = GetHeapAllocationCount();
			for (size_t Index = 0; Index < Points.size(); ++Index)
			{
				dtPolyRef Ref = 0;
				float Nearest[3];
				Query->findNearestPoly(&RecastPoints[3 * Index], HalfExtents, &Filter, &Ref, Nearest);
				benchmark::DoNotOptimize(Ref);
			}
			const FClock::time_point End = FClock::now();
			Comparison.DetourAllocations += GetHeapAllocationCount() - Allocations;
			Comparison.StandInSeconds += Seconds(Start, Middle);
			Comparison.DetourSeconds += Seconds(Middle, End);
			// One iteration is a batch of 256 points: the counters are per point, while the
			// library's time is per batch.
			Comparison.Calls += int64(Points.size());
			State.SetIterationTime(Seconds(Start, Middle));
		}
		// Released while the level, and with it the mesh the query refers to, still exists.
		dtFreeNavMeshQuery(Query);
		Comparison.Report(State, "us", 1.e6);
		State.SetItemsProcessed(Comparison.Calls);
		State.counters["hit share"] = double(Hits) / double(FMath::Max<int64>(Comparison.Calls, 1));
	}
	BENCHMARK(BM_ProjectPointToNavigation)->UseManualTime()->Unit(benchmark::kMicrosecond);

	/** The two ends of the 30 m path across the demo-sized level. */
	const FVector PathStart(-1400.f, -500.f, 10.f);
	// The ends lie 2800 apart in X and 1000 in Y, about 2973 cm in a straight line, so "path m"
	// reads near 29.7 when little stands in the way.
	const FVector PathEnd(1400.f, 500.f, 10.f);

	/** Detour's path between two points: both ends' polygons, the corridor, its corners. */
	struct FBareDetourPath
	{
		dtNavMeshQuery* Query = dtAllocNavMeshQuery();
		dtQueryFilter Filter;
		// The array sizes match the limits passed in Find, 1024 polygons and 256 corners of three
		// floats each; change them together. Being members, they cost no heap allocation per call.
		dtPolyRef Polys[1024];
		float Corners[3 * 256];
		unsigned char Flags[256];
		dtPolyRef CornerPolys[256];

		explicit FBareDetourPath(const dtNavMesh* Mesh) { Query->init(Mesh, 2048); }
		~FBareDetourPath() { dtFreeNavMeshQuery(Query); }
		int Find(const float* Start, const float* End)
		{
			// In Recast's axes: 50 to each side and 250 up and down.
			const float Extent[3] = { 50.f, 250.f, 50.f };
			dtPolyRef StartRef = 0;
			dtPolyRef EndRef = 0;
			float StartPos[3];
			float EndPos[3];
			// Snaps the end onto the mesh. The reference stays 0 when no polygon lies within the
			// extent; findPath then gives no corridor and Find returns 0 corners.
			Query->findNearestPoly(Start, Extent, &Filter, &StartRef, StartPos);
			Query->findNearestPoly(End, Extent, &Filter, &EndRef, EndPos);
			int PolyCount = 0;
			Query->findPath(StartRef, EndRef, StartPos, EndPos, &Filter, Polys, &PolyCount, 1024);
			int CornerCount = 0;
			// Pulls the corridor of polygons tight into the corner points of the shortest line
			// through it.
			Query->findStraightPath(StartPos, EndPos, Polys, PolyCount, Corners, Flags, CornerPolys, &CornerCount, 256);
			return CornerCount;
		}
	};

	/** A 30 m path through the stand-in (content's call, or the native one path following uses), beside Detour. */
	template <typename FindStandInPath>
	void PathBenchmark(benchmark::State& State, FindStandInPath&& FindPath)
	{
		FNavBenchLevel Level(1500.f, 6);
		// Declared after Level, so it is destroyed first and its query never outlives the mesh.
		FBareDetourPath Bare(Level.GetNavMesh()->GetRecastMesh());
		float Start[3];
		float End[3];
		ToRecast(PathStart, Start);
		ToRecast(PathEnd, End);
		FComparison Comparison;
		float Length = 0.f;
		for (auto _ : State)
		{
			uint64 Allocations = GetHeapAllocationCount();
			const FClock::time_point Begin = FClock::now();
			// Each iteration asks for the same path on an unchanged level, so the last length
			// stands for the run.
			Length = FindPath(Level);
			const FClock::time_point Middle = FClock::now();
			Comparison.StandInAllocations += GetHeapAllocationCount() - Allocations;
			Allocations = GetHeapAllocationCount();
			benchmark::DoNotOptimize(Bare.Find(Start, End));
			const FClock::time_point Finish = FClock::now();
			Comparison.DetourAllocations += GetHeapAllocationCount() - Allocations;
			Comparison.StandInSeconds += Seconds(Begin, Middle);
			Comparison.DetourSeconds += Seconds(Middle, Finish);
			++Comparison.Calls;
			State.SetIterationTime(Seconds(Begin, Middle));
		}
		Comparison.Report(State, "us", 1.e6);
		State.counters["path m"] = Length / 100.f;
	}

	void BM_FindPathToLocationSynchronously(benchmark::State& State)
	{
		PathBenchmark(State, [](FNavBenchLevel& Level) {
			const UNavigationPath* Path = UNavigationSystem::FindPathToLocationSynchronously(Level.World, PathStart, PathEnd);
			// No path counts as length 0 and shows as "path m" 0 in the report.
			return Path ? Path->GetPathLength() : 0.f;
		});
	}
	BENCHMARK(BM_FindPathToLocationSynchronously)->UseManualTime()->Unit(benchmark::kMicrosecond);

	void BM_FindPathSync(benchmark::State& State)
	{
		PathBenchmark(State, [](FNavBenchLevel& Level) {
			// The result is released when the lambda returns, inside the timed interval, so its
			// clean-up counts as part of the call.
			const FPathFindingResult Result = Level.NavSys->FindPathSync(FPathFindingQuery(nullptr, nullptr, PathStart, PathEnd));
			return Result.IsSuccessful() ? Result.Path->GetLength() : 0.f;
		});
	}
	BENCHMARK(BM_FindPathSync)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
