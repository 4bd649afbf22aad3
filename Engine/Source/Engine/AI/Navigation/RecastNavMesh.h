#pragma once

// ARecastNavMesh: a static navigation mesh built by Recast and queried through Detour. It is built once from an
// FNavMeshBuildInput (world space, centimetres, Z up); the Y-up coordinates of the libraries stay inside its source.

#include "AI/Navigation/NavMeshBuildSettings.h"
#include "AI/Navigation/NavigationData.h"
#include "Templates/UnrealTemplate.h"
#include "RecastNavMesh.generated.h"

class dtNavMesh;
class FPImplRecastNavMesh;
struct FNavMeshBuildInput;

UCLASS(NotPlaceable)
class ENGINE_API ARecastNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	ARecastNavMesh();
	~ARecastNavMesh() override;

	// Building
	/** The settings builds use: the engine defaults until the configuration installs its own. */
	static const FNavMeshBuildSettings& GetDefaultBuildSettings();
	static void SetDefaultBuildSettings(const FNavMeshBuildSettings& Settings);
	/** Replaces the mesh with one built from the input. Regions without walkable geometry give an empty mesh and a
	 *  warning; a failing Recast step gives an empty mesh and an error. False unless the mesh has polygons. */
	bool BuildNavMesh(const FNavMeshBuildInput& Input, const FNavMeshBuildSettings& Settings);
	/** The settings of the last build. */
	const FNavMeshBuildSettings& GetBuildSettings() const { return BuildSettings; }
	/** The number of polygons; 0 for an empty mesh or none. */
	int32 GetNavMeshPolyCount() const;
	/** The Detour mesh, for tools and benchmarks that query it directly; null before a build and after CleanUp. */
	const dtNavMesh* GetRecastMesh() const;

	// ANavigationData
	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	/** The corners of the shortest corridor between the projected ends. An end that cannot be reached gives a
	 *  partial path to the reachable point nearest it, or a failure when the query allows no partial path. */
	FPathFindingResult FindPath(const FPathFindingQuery& Query) const override;
	/** A point of the disk of Radius around Origin, walked to along the mesh from Origin's projection: the point
	 *  itself in the open, or where a wall or the mesh's edge stops the walk. Draws the direction, then the
	 *  distance, from the world's generator. */
	bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	void CleanUp() override;

private:
	TUniquePtr<FPImplRecastNavMesh> RecastNavMeshImpl;
	FNavMeshBuildSettings BuildSettings;
};
