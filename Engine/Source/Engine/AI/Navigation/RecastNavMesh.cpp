/*
 * Builds a navigation mesh from triangles with Recast and answers point and path queries on it
 * with Detour. BuildNavMesh runs the voxel pipeline in BuildDetourMesh, falls back to an empty
 * mesh when a step fails, and wraps the outcome in an FPImplRecastNavMesh, which owns the mesh,
 * its query object and the filter. Queries first snap their points to a polygon and work from
 * there, swapping axes on the way in and out. The path and random-point queries share scratch
 * arrays in that object, so they must not overlap on one mesh.
 */
#include "AI/Navigation/RecastNavMesh.h"

#include "AI/Navigation/NavMeshBuildInput.h"
#include "Engine/World.h"
#include "Math/RandomSource.h"

#include "DetourCommon.h"
#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "DetourNavMeshQuery.h"
#include "Recast.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
	/**
	 * The paths the queries hand out, kept when their last holder lets go, with the memory of their points and of
	 * their shared counts: enemies ask for paths all fight long. It lives as long as the program, since a path may
	 * outlive the mesh that found it.
	 */
	class FPathPool
	{
	public:
		/** An empty path, not partial. */
		static TSharedPtr<FNavigationPath> Take()
		{
			TArray<FNavigationPath*>& Idle = IdlePaths();
			// An idle path was already emptied by FGiveBack, so reused and new paths start alike.
			// The shared pointer carries the deleter and allocator that later return path and
			// count block.
			FNavigationPath* Path = Idle.Num() > 0 ? Idle.Pop() : new FNavigationPath;
			return TSharedPtr<FNavigationPath>(Path, FGiveBack(), TBlockAllocator<FNavigationPath>());
		}

	private:
		static TArray<FNavigationPath*>& IdlePaths()
		{
			// The list is on the heap and is not destroyed at exit, so a path released during
			// static destruction still has a list to go back to.
			static TArray<FNavigationPath*>* Idle = new TArray<FNavigationPath*>;
			return *Idle;
		}

		struct FGiveBack
		{
			void operator()(FNavigationPath* Path) const
			{
				// Reset empties the array but keeps its memory for the next path; the flag must be
				// cleared too, or a reused path would start out partial.
				Path->PathPoints.Reset();
				Path->SetIsPartial(false);
				IdlePaths().Add(Path);
			}
		};

		/** Single blocks come from and go back to a list of their own type's freed blocks. */
		template <typename T>
		struct TBlockAllocator
		{
			using value_type = T;
			TBlockAllocator() = default;
			template <typename U>
			TBlockAllocator(const TBlockAllocator<U>&)
			{
			}
			T* allocate(size_t Count)
			{
				TArray<void*>& Free = FreeBlocks();
				// Only single blocks are recycled: they have the size of one T, so any freed one
				// fits. deallocate must split on the same count.
				if (Count == 1 && Free.Num() > 0)
				{
					return static_cast<T*>(Free.Pop());
				}
				return static_cast<T*>(::operator new(Count * sizeof(T)));
			}
			void deallocate(T* Block, size_t Count)
			{
				if (Count == 1)
				{
					FreeBlocks().Add(Block);
					return;
				}
				::operator delete(Block);
			}
			template <typename U>
			bool operator==(const TBlockAllocator<U>&) const
			{
				return true;
			}
			template <typename U>
			bool operator!=(const TBlockAllocator<U>&) const
			{
				return false;
			}

		private:
			static TArray<void*>& FreeBlocks()
			{
				static TArray<void*>* Free = new TArray<void*>;
				return *Free;
			}
		};
	};

	// The libraries are Y-up: their (x, y, z) is our (X, Z, Y), in the same centimetres. The swap mirrors, so the
	// winding of every triangle flips on the way in.
	void ToRecast(const FVector& V, float* Out)
	{
		// For example (100, 200, 30) becomes (100, 30, 200). FromRecast applies the same swap,
		// which undoes itself. Extents can go through it as well, since no sign changes.
		Out[0] = V.X;
		Out[1] = V.Z;
		Out[2] = V.Y;
	}
	FVector FromRecast(const float* V)
	{
		return FVector(V[0], V[2], V[1]);
	}

	/** The polygon flag every walkable polygon carries; the default filter includes it. */
	constexpr unsigned short WalkableFlag = 1;
	/** Region sizes in cells: smaller islands are dropped, smaller regions merged into their neighbours. */
	constexpr int MinRegionSize = 8;
	constexpr int MergeRegionSize = 20;
	/** Contour simplification, in cells, and the longest contour edge (cm). */
	constexpr float MaxSimplificationError = 1.3f;
	constexpr float MaxEdgeLength = 1200.f;
	/** The most cells one mesh's grid may have (about 780 m square at 19 cm cells); Recast keeps a pointer per cell. */
	constexpr int64 MaxGridCells = int64(1) << 24;
	/** Detail mesh sampling, in cells across and cell heights of error. */
	constexpr float DetailSampleCells = 6.f;
	constexpr float DetailSampleMaxErrorCells = 1.f;

	/** Routes Recast's warnings and errors into the log. */
	class FRecastContext final : public rcContext
	{
	public:
		FRecastContext() : rcContext(true) { enableTimer(false); }
		bool HasFailed() const { return bFailed; }
		void Fail(const char* Step)
		{
			// Set only here, not by logged Recast errors; BuildNavMesh reads it to tell a failed
			// build from bounds that hold nothing walkable.
			bFailed = true;
			UE_LOG(LogNavigation, Error, TEXT("Navigation mesh build failed at %s"), Step);
		}

	protected:
		void doLog(const rcLogCategory Category, const char* Message, const int Length) override
		{
			const std::string Text(Message, Length > 0 ? static_cast<size_t>(Length) : 0);
			if (Category == RC_LOG_ERROR)
			{
				UE_LOG(LogNavigation, Error, TEXT("Recast: %s"), Text.c_str());
			}
			else if (Category == RC_LOG_WARNING)
			{
				UE_LOG(LogNavigation, Warning, TEXT("Recast: %s"), Text.c_str());
			}
		}

	private:
		bool bFailed = false;
	};

	// Turns a library free function into a stateless deleter, so early returns in BuildDetourMesh
	// release what was allocated so far.
	template <typename T, void (*Free)(T*)>
	struct TRecastFree
	{
		void operator()(T* Object) const { Free(Object); }
	};
	using FHeightfieldPtr = std::unique_ptr<rcHeightfield, TRecastFree<rcHeightfield, rcFreeHeightField>>;
	using FCompactHeightfieldPtr = std::unique_ptr<rcCompactHeightfield, TRecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
	using FContourSetPtr = std::unique_ptr<rcContourSet, TRecastFree<rcContourSet, rcFreeContourSet>>;
	using FPolyMeshPtr = std::unique_ptr<rcPolyMesh, TRecastFree<rcPolyMesh, rcFreePolyMesh>>;
	using FPolyMeshDetailPtr = std::unique_ptr<rcPolyMeshDetail, TRecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
	using FDetourMeshPtr = std::unique_ptr<dtNavMesh, TRecastFree<dtNavMesh, dtFreeNavMesh>>;

	/** A mesh without tiles over the grid: every query finds nothing on it. */
	FDetourMeshPtr MakeEmptyMesh(const float* BMin, const float* BMax)
	{
		FDetourMeshPtr Mesh(dtAllocNavMesh());
		dtNavMeshParams Params{};
		dtVcopy(Params.orig, BMin);
		// At least 1 cm per side keeps the tile size above zero for bounds without width. This
		// form of init adds no tile.
		Params.tileWidth = FMath::Max(BMax[0] - BMin[0], 1.f);
		Params.tileHeight = FMath::Max(BMax[2] - BMin[2], 1.f);
		Params.maxTiles = 1;
		Params.maxPolys = 1;
		if (!Mesh || dtStatusFailed(Mesh->init(&Params)))
		{
			return nullptr;
		}
		return Mesh;
	}

	/** Clears the walkable spans whose floor lies outside every region, so the mesh ends at the bounds. */
	void ClearOutsideRegions(rcCompactHeightfield& Compact, const FNavMeshBuildInput& Input)
	{
		for (int Z = 0; Z < Compact.height; ++Z)
		{
			for (int X = 0; X < Compact.width; ++X)
			{
				const rcCompactCell& Cell = Compact.cells[X + Z * Compact.width];
				for (unsigned int Index = Cell.index, End = Cell.index + Cell.count; Index < End; ++Index)
				{
					if (Compact.areas[Index] == RC_NULL_AREA)
					{
						continue;
					}
					// The test point is the middle of the cell at the span's floor: with 19 cm
					// cells, X = 2 lies 2.5 * 19 = 47.5 cm from the grid's minimum.
					const float Floor[3] = { Compact.bmin[0] + (X + 0.5f) * Compact.cs, Compact.bmin[1] + Compact.spans[Index].y * Compact.ch, Compact.bmin[2] + (Z + 0.5f) * Compact.cs };
					if (!Input.IsInRegion(FromRecast(Floor)))
					{
						Compact.areas[Index] = RC_NULL_AREA;
					}
				}
			}
		}
	}

	/** Recast's pipeline over the input: voxels, walkable spans, regions, contours and polygons, then the Detour
	 *  mesh. Null when a step fails (the context says which). */
	FDetourMeshPtr BuildDetourMesh(const FNavMeshBuildInput& Input, const FNavMeshBuildSettings& Settings, FRecastContext& Context)
	{
		rcConfig Config{};
		Config.cs = Settings.CellSize;
		Config.ch = Settings.CellHeight;
		Config.walkableSlopeAngle = Settings.AgentMaxSlope;
		// Centimetres become whole voxels, rounded to the strict side: headroom 144 / 10 = 14.4
		// goes up to 15, climb 35 / 10 = 3.5 down to 3, radius 34 / 19 = 1.79 up to 2 cells.
		// Rounding the other way would admit gaps too low or narrow and steps too high.
		Config.walkableHeight = static_cast<int>(std::ceil(Settings.AgentHeight / Config.ch));
		Config.walkableClimb = static_cast<int>(std::floor(Settings.AgentMaxStepHeight / Config.ch));
		Config.walkableRadius = static_cast<int>(std::ceil(Settings.AgentRadius / Config.cs));
		Config.maxEdgeLen = static_cast<int>(MaxEdgeLength / Config.cs);
		Config.maxSimplificationError = MaxSimplificationError;
		Config.minRegionArea = rcSqr(MinRegionSize);
		Config.mergeRegionArea = rcSqr(MergeRegionSize);
		Config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
		Config.detailSampleDist = DetailSampleCells * Config.cs;
		Config.detailSampleMaxError = DetailSampleMaxErrorCells * Config.ch;
		// The grid reaches past the regions, so geometry just outside still keeps the agent away from it.
		const FBox Box = Input.GetRegionsBox().ExpandBy(Settings.GetGeometryMargin());
		ToRecast(Box.Min, Config.bmin);
		ToRecast(Box.Max, Config.bmax);
		const FVector Size = Box.GetSize();
		// Multiplied in 64 bits, because the product of two large sides could overflow an int. The
		// limit of 2^24 equals a square of 4096 by 4096 cells.
		if (int64(std::ceil(Size.X / Config.cs)) * int64(std::ceil(Size.Y / Config.cs)) > MaxGridCells)
		{
			UE_LOG(LogNavigation, Error, TEXT("The navigation bounds (%.0f x %.0f cm with the margin) need more than %lld cells of %.1f cm; use larger cells or smaller bounds"), Size.X, Size.Y, static_cast<long long>(MaxGridCells), Config.cs);
			Context.Fail("the grid size");
			return nullptr;
		}
		rcCalcGridSize(Config.bmin, Config.bmax, Config.cs, &Config.width, &Config.height);

		const int VertexCount = Input.Vertices.Num();
		const int TriangleCount = Input.GetTriangleCount();
		std::vector<float> Vertices(3 * static_cast<size_t>(VertexCount));
		for (int Index = 0; Index < VertexCount; ++Index)
		{
			ToRecast(Input.Vertices[Index], &Vertices[3 * Index]);
		}
		std::vector<int> Triangles(3 * static_cast<size_t>(TriangleCount));
		for (int Index = 0; Index < TriangleCount; ++Index)
		{
			// Swapping the last two corners restores the winding that the axis swap mirrored: (a,
			// b, c) becomes (a, c, b). Without it floors would face down and fail the slope test.
			Triangles[3 * Index] = Input.Indices[3 * Index];
			Triangles[3 * Index + 1] = Input.Indices[3 * Index + 2];
			Triangles[3 * Index + 2] = Input.Indices[3 * Index + 1];
		}
		std::vector<unsigned char> Areas(TriangleCount, RC_NULL_AREA);

		FHeightfieldPtr Solid(rcAllocHeightfield());
		if (!Solid || !rcCreateHeightfield(&Context, *Solid, Config.width, Config.height, Config.bmin, Config.bmax, Config.cs, Config.ch))
		{
			Context.Fail("the heightfield");
			return nullptr;
		}
		// Triangles below the slope limit become walkable; steeper ones keep RC_NULL_AREA but are
		// still rasterised, so they act as obstacles.
		rcMarkWalkableTriangles(&Context, Config.walkableSlopeAngle, Vertices.data(), VertexCount, Triangles.data(), TriangleCount, Areas.data());
		if (!rcRasterizeTriangles(&Context, Vertices.data(), VertexCount, Triangles.data(), Areas.data(), TriangleCount, *Solid, Config.walkableClimb))
		{
			Context.Fail("rasterisation");
			return nullptr;
		}
		// The order matters: low obstacles within climbing height of a walkable floor become
		// walkable first, then the next two filters strike spans at ledges and spans with too
		// little headroom, including any just added.
		rcFilterLowHangingWalkableObstacles(&Context, Config.walkableClimb, *Solid);
		rcFilterLedgeSpans(&Context, Config.walkableHeight, Config.walkableClimb, *Solid);
		rcFilterWalkableLowHeightSpans(&Context, Config.walkableHeight, *Solid);

		FCompactHeightfieldPtr Compact(rcAllocCompactHeightfield());
		if (!Compact || !rcBuildCompactHeightfield(&Context, Config.walkableHeight, Config.walkableClimb, *Solid, *Compact))
		{
			Context.Fail("the compact heightfield");
			return nullptr;
		}
		Solid.reset();
		if (!rcErodeWalkableArea(&Context, Config.walkableRadius, *Compact))
		{
			Context.Fail("erosion by the agent radius");
			return nullptr;
		}
		// Runs after erosion, which shrinks walkable areas away from unwalkable spans: cleared
		// earlier, the region borders would act as walls and the mesh would stop short of them. It
		// must precede the regions, which grow from the remaining areas.
		ClearOutsideRegions(*Compact, Input);
		// The distance field has to exist before the regions, since rcBuildRegions grows them from
		// it. The border is 0 because the whole mesh is one tile without neighbours.
		if (!rcBuildDistanceField(&Context, *Compact) || !rcBuildRegions(&Context, *Compact, 0, Config.minRegionArea, Config.mergeRegionArea))
		{
			Context.Fail("the regions");
			return nullptr;
		}
		FContourSetPtr Contours(rcAllocContourSet());
		if (!Contours || !rcBuildContours(&Context, *Compact, Config.maxSimplificationError, Config.maxEdgeLen, *Contours))
		{
			Context.Fail("the contours");
			return nullptr;
		}
		FPolyMeshPtr Polygons(rcAllocPolyMesh());
		if (!Polygons || !rcBuildPolyMesh(&Context, *Contours, Config.maxVertsPerPoly, *Polygons))
		{
			Context.Fail("the polygons");
			return nullptr;
		}
		// Nothing walkable is a valid outcome, not a failure: dtCreateNavMeshData would reject
		// zero polygons, so an empty mesh is returned and the context is not marked as failed.
		if (Polygons->npolys == 0)
		{
			return MakeEmptyMesh(Config.bmin, Config.bmax);
		}
		FPolyMeshDetailPtr Detail(rcAllocPolyMeshDetail());
		if (!Detail || !rcBuildPolyMeshDetail(&Context, *Polygons, *Compact, Config.detailSampleDist, Config.detailSampleMaxError, *Detail))
		{
			Context.Fail("the detail mesh");
			return nullptr;
		}
		// Detour's filter skips polygons without an included flag, so without this loop no query
		// would find anything.
		for (int Index = 0; Index < Polygons->npolys; ++Index)
		{
			Polygons->flags[Index] = Polygons->areas[Index] == RC_WALKABLE_AREA ? WalkableFlag : 0;
		}

		dtNavMeshCreateParams Params{};
		Params.verts = Polygons->verts;
		Params.vertCount = Polygons->nverts;
		Params.polys = Polygons->polys;
		Params.polyAreas = Polygons->areas;
		Params.polyFlags = Polygons->flags;
		Params.polyCount = Polygons->npolys;
		Params.nvp = Polygons->nvp;
		Params.detailMeshes = Detail->meshes;
		Params.detailVerts = Detail->verts;
		Params.detailVertsCount = Detail->nverts;
		Params.detailTris = Detail->tris;
		Params.detailTriCount = Detail->ntris;
		Params.walkableHeight = Settings.AgentHeight;
		Params.walkableRadius = Settings.AgentRadius;
		Params.walkableClimb = Settings.AgentMaxStepHeight;
		dtVcopy(Params.bmin, Polygons->bmin);
		dtVcopy(Params.bmax, Polygons->bmax);
		Params.cs = Config.cs;
		Params.ch = Config.ch;
		Params.buildBvTree = true;
		unsigned char* Data = nullptr;
		int DataSize = 0;
		if (!dtCreateNavMeshData(&Params, &Data, &DataSize))
		{
			Context.Fail("the Detour tile (too many vertices or polygons for one mesh)");
			return nullptr;
		}
		FDetourMeshPtr Mesh(dtAllocNavMesh());
		// Data belongs to this function until init succeeds; from then on DT_TILE_FREE_DATA makes
		// the mesh free it. The failure branch therefore frees it by hand.
		if (!Mesh || dtStatusFailed(Mesh->init(Data, DataSize, DT_TILE_FREE_DATA)))
		{
			dtFree(Data);
			Context.Fail("the Detour mesh");
			return nullptr;
		}
		return Mesh;
	}
}

/** The built mesh and the query object that searches it. */
class FPImplRecastNavMesh
{
public:
	/** Search nodes of one path query. */
	static constexpr int MaxSearchNodes = 2048;
	/** Polygons of one path corridor, and corners of one path. */
	static constexpr int MaxPathPolys = 1024;
	static constexpr int MaxPathPoints = 256;

	explicit FPImplRecastNavMesh(FDetourMeshPtr InMesh)
		: DetourNavMesh(std::move(InMesh))
		, NavQuery(dtAllocNavMeshQuery())
	{
		check(DetourNavMesh && NavQuery);
		verify(dtStatusSucceed(NavQuery->init(DetourNavMesh.get(), MaxSearchNodes)));
		Filter.setIncludeFlags(WalkableFlag);
		Filter.setExcludeFlags(0);
		const dtNavMesh& Mesh = *DetourNavMesh;
		for (int Index = 0; Index < Mesh.getMaxTiles(); ++Index)
		{
			const dtMeshTile* Tile = Mesh.getTile(Index);
			// An empty mesh has a tile slot without a header, so it counts 0 polygons.
			PolyCount += Tile && Tile->header ? Tile->header->polyCount : 0;
		}
	}
	// The body runs before the members are destroyed, so the query goes first and the mesh it
	// points to afterwards.
	~FPImplRecastNavMesh() { dtFreeNavMeshQuery(NavQuery); }

	/** The polygon nearest Point within the box of half size Extent, and the nearest point on it; 0 for none. */
	dtPolyRef FindNearestPoly(const FVector& Point, const FVector& Extent, float* OutNearest) const
	{
		float Center[3];
		float HalfExtents[3];
		ToRecast(Point, Center);
		ToRecast(Extent, HalfExtents);
		dtPolyRef Ref = 0;
		// A search that runs but meets no polygon succeeds and leaves Ref at 0, so callers test
		// the reference alone; OutNearest is meaningful only when it is not 0.
		if (dtStatusFailed(NavQuery->findNearestPoly(Center, HalfExtents, &Filter, &Ref, OutNearest)))
		{
			return 0;
		}
		return Ref;
	}

	FDetourMeshPtr DetourNavMesh;
	dtNavMeshQuery* NavQuery = nullptr;
	dtQueryFilter Filter;
	int32 PolyCount = 0;
	/** Scratch space of the path queries. */
	dtPolyRef PathPolys[MaxPathPolys];
	float PathPoints[3 * MaxPathPoints];
	dtPolyRef PathPointPolys[MaxPathPoints];
	unsigned char PathPointFlags[MaxPathPoints];
};

namespace
{
	FNavMeshBuildSettings& DefaultBuildSettings()
	{
		static FNavMeshBuildSettings Settings;
		return Settings;
	}
}

// Constructor and destructor are defined here, where FPImplRecastNavMesh is complete, because
// destroying the owned object needs the full type.
ARecastNavMesh::ARecastNavMesh() = default;

ARecastNavMesh::~ARecastNavMesh() = default;

// Building

const FNavMeshBuildSettings& ARecastNavMesh::GetDefaultBuildSettings()
{
	return DefaultBuildSettings();
}

void ARecastNavMesh::SetDefaultBuildSettings(const FNavMeshBuildSettings& Settings)
{
	// Affects later builds only; a mesh already built keeps its own copy in BuildSettings.
	DefaultBuildSettings() = Settings;
}

bool ARecastNavMesh::BuildNavMesh(const FNavMeshBuildInput& Input, const FNavMeshBuildSettings& Settings)
{
	// The old mesh goes first, so a failed build cannot leave queries running on outdated
	// geometry.
	RecastNavMeshImpl.reset();
	BuildSettings = Settings;
	FRecastContext Context;
	FDetourMeshPtr Mesh = BuildDetourMesh(Input, Settings, Context);
	// The stand-by empty mesh covers the plain bounds without the margin. Should even that fail,
	// RecastNavMeshImpl stays null, which the queries check for.
	if (!Mesh)
	{
		float BMin[3];
		float BMax[3];
		const FBox Box = Input.GetRegionsBox();
		ToRecast(Box.Min, BMin);
		ToRecast(Box.Max, BMax);
		Mesh = MakeEmptyMesh(BMin, BMax);
	}
	if (Mesh)
	{
		RecastNavMeshImpl = MakeUnique<FPImplRecastNavMesh>(std::move(Mesh));
	}
	const int32 Polygons = GetNavMeshPolyCount();
	const UWorld* World = GetWorld();
	const FString MapName = World ? World->GetMapName() : FString(TEXT("no world"));
	if (Polygons == 0 && !Context.HasFailed())
	{
		UE_LOG(LogNavigation, Warning, TEXT("%s: the navigation bounds hold no walkable geometry; the navigation mesh is empty"), *MapName);
	}
	else if (Polygons > 0)
	{
		UE_LOG(LogNavigation, Verbose, TEXT("%s: navigation mesh of %d polygons from %d triangles"), *MapName, Polygons, Input.GetTriangleCount());
	}
	return Polygons > 0;
}

int32 ARecastNavMesh::GetNavMeshPolyCount() const
{
	return RecastNavMeshImpl ? RecastNavMeshImpl->PolyCount : 0;
}

const dtNavMesh* ARecastNavMesh::GetRecastMesh() const
{
	// Borrowed: the pointer is valid until the next BuildNavMesh or CleanUp.
	return RecastNavMeshImpl ? RecastNavMeshImpl->DetourNavMesh.get() : nullptr;
}

void ARecastNavMesh::CleanUp()
{
	RecastNavMeshImpl.reset();
}

// Queries

bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter, const UObject* Querier) const
{
	if (!RecastNavMeshImpl)
	{
		return false;
	}
	float Nearest[3];
	const dtPolyRef Ref = RecastNavMeshImpl->FindNearestPoly(Point, Extent, Nearest);
	if (!Ref)
	{
		return false;
	}
	// Detour's search box is conservative; the point itself must lie in the box.
	const FVector Found = FromRecast(Nearest);
	// A polygon whose bounds touch the search box can still have its nearest point outside: with
	// an extent of 50 across, a point 60 away in X is refused here.
	const FVector Offset = (Found - Point).GetAbs();
	if (Offset.X > Extent.X || Offset.Y > Extent.Y || Offset.Z > Extent.Z)
	{
		return false;
	}
	OutLocation = FNavLocation(Found, Ref);
	return true;
}

FPathFindingResult ARecastNavMesh::FindPath(const FPathFindingQuery& Query) const
{
	FPImplRecastNavMesh* Impl = RecastNavMeshImpl.get();
	if (!Impl)
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	float Start[3];
	float End[3];
	const dtPolyRef StartRef = Impl->FindNearestPoly(Query.StartLocation, DefaultQueryExtent, Start);
	const dtPolyRef EndRef = Impl->FindNearestPoly(Query.EndLocation, DefaultQueryExtent, End);
	if (!StartRef || !EndRef)
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	int PolyCount = 0;
	if (dtStatusFailed(Impl->NavQuery->findPath(StartRef, EndRef, Start, End, &Impl->Filter, Impl->PathPolys, &PolyCount, FPImplRecastNavMesh::MaxPathPolys)) || PolyCount == 0)
	{
		return FPathFindingResult(ENavigationQueryResult::Fail);
	}
	// When the search does not reach the goal, findPath still succeeds with a corridor towards it,
	// so a last polygon other than EndRef marks a partial path.
	const bool bPartial = Impl->PathPolys[PolyCount - 1] != EndRef;
	if (bPartial && !Query.bAllowPartialPaths)
	{
		return FPathFindingResult(ENavigationQueryResult::Fail);
	}
	int PointCount = 0;
	// Pulls the polygon corridor tight into corners. For a partial corridor Detour moves the end
	// onto the last polygon, so the path ends on the mesh.
	if (dtStatusFailed(Impl->NavQuery->findStraightPath(Start, End, Impl->PathPolys, PolyCount, Impl->PathPoints, Impl->PathPointFlags, Impl->PathPointPolys, &PointCount, FPImplRecastNavMesh::MaxPathPoints)) || PointCount == 0)
	{
		return FPathFindingResult(ENavigationQueryResult::Fail);
	}
	TSharedPtr<FNavigationPath> Path = FPathPool::Take();
	// Room for two even with one corner, since a lone corner is doubled below:
	// FNavigationPath::IsValid needs more than one point.
	Path->PathPoints.Reserve(FMath::Max(PointCount, 2));
	for (int Index = 0; Index < PointCount; ++Index)
	{
		Path->PathPoints.Add(FNavPathPoint(FromRecast(&Impl->PathPoints[3 * Index]), Impl->PathPointPolys[Index]));
	}
	if (PointCount == 1)
	{
		// Start and end coincide: the path still has both.
		Path->PathPoints.Add(Path->PathPoints[0]);
	}
	Path->SetIsPartial(bPartial);
	FPathFindingResult Result(ENavigationQueryResult::Success);
	Result.Path = Path;
	return Result;
}

bool ARecastNavMesh::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter, const UObject* Querier) const
{
	FPImplRecastNavMesh* Impl = RecastNavMeshImpl.get();
	// Written as a negation so that a NaN radius is refused too.
	if (!Impl || !(Radius > 0.f))
	{
		return false;
	}
	float Start[3];
	const dtPolyRef StartRef = Impl->FindNearestPoly(Origin, DefaultQueryExtent, Start);
	if (!StartRef)
	{
		return false;
	}
	// A point spread evenly over the disk: the direction, then the distance.
	const UWorld* World = GetWorld();
	FRandomSource& Random = World ? World->GetRandomSource() : FRandomContext::Get();
	const float Angle = 2.f * PI * (static_cast<float>(Random.Next()) / CM_RAND_MAX);
	// The square root evens out the area: half the radius encloses a quarter of the disk, so a
	// draw of 0.25 with Radius 400 gives 400 * 0.5 = 200 cm. Without it points would crowd around
	// the origin.
	const float Distance = Radius * FMath::Sqrt(static_cast<float>(Random.Next()) / CM_RAND_MAX);
	const FVector StartLocation = FromRecast(Start);
	float Target[3];
	ToRecast(StartLocation + FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.f) * Distance, Target);

	// Walk there along the mesh; a wall or the mesh's edge stops the walk.
	float HitTime = 0.f;
	float HitNormal[3];
	int PolyCount = 0;
	// The ray runs straight across the mesh, so places reachable only around a corner are not
	// chosen. The last polygon in PathPolys is where the walk ended.
	if (dtStatusFailed(Impl->NavQuery->raycast(StartRef, Start, Target, &Impl->Filter, &HitTime, HitNormal, Impl->PathPolys, &PolyCount, FPImplRecastNavMesh::MaxPathPolys)) || PolyCount == 0)
	{
		return false;
	}
	float Reached[3];
	// HitTime is the fraction of the way to the wall: 0.25 of a 200 cm walk stops at 50 cm. Detour
	// reports FLT_MAX when nothing was hit, hence the cap at 1.
	dtVlerp(Reached, Start, Target, FMath::Min(HitTime, 1.f));
	const dtPolyRef ReachedRef = Impl->PathPolys[PolyCount - 1];
	float OnMesh[3];
	// The walk ignores height, so the interpolated point may lie above or below the floor; this
	// puts it back on the polygon's surface.
	if (dtStatusFailed(Impl->NavQuery->closestPointOnPoly(ReachedRef, Reached, OnMesh, nullptr)))
	{
		return false;
	}
	OutResult = FNavLocation(FromRecast(OnMesh), ReachedRef);
	return true;
}
