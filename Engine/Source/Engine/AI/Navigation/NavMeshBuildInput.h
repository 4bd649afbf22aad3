#pragma once

// FNavMeshBuildInput: what a navigation mesh is built from, gathered from a world: the regions of its bounds
// volumes and the triangles of the static geometry that can affect navigation, in world space (centimetres).

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"

class UPrimitiveComponent;
class UWorld;
struct FNavMeshBuildSettings;

struct ENGINE_API FNavMeshBuildInput
{
	/** A region the mesh covers: a box of half size Extent, placed by Transform (its scale included). */
	struct FRegion
	{
		FTransform Transform;
		FVector Extent = FVector::ZeroVector;
	};

	/** The regions, in actor order. */
	TArray<FRegion> Regions;
	/** Triangle corners. */
	TArray<FVector> Vertices;
	/** Three corners per triangle, wound so that (B - A) ^ (C - A) points out of the solid (up for open meshes). */
	TArray<int32> Indices;

	// Gathering
	/** The world's navigation bounds volumes, then the geometry of each primitive that can affect navigation and
	 *  lies within the settings' margin around them, in actor and component order. */
	static void Gather(const UWorld& World, const FNavMeshBuildSettings& Settings, FNavMeshBuildInput& OutInput);
	/** Whether the primitive shapes the mesh: registered, allowed to affect navigation, blocking pawns and not
	 *  simulating physics. */
	static bool IsNavigationRelevant(const UPrimitiveComponent& Primitive);
	/** Adds a region. */
	void AddRegion(const FTransform& Transform, const FVector& Extent);
	/** Adds the triangles of a body's geometry, already scaled, placed at Pose (its scale is not applied again). */
	void AddGeometry(const FKAggregateGeom& ScaledGeometry, const FTransform& Pose);

	// Reading
	int32 GetTriangleCount() const { return Indices.Num() / 3; }
	/** The box around every region; empty without regions. */
	FBox GetRegionsBox() const;
	/** True when the point lies in a region (faces included). */
	bool IsInRegion(const FVector& Point) const;

private:
	/** Adds A, B, C facing Outward; a triangle without area is left out. */
	void AddTriangle(const FVector& A, const FVector& B, const FVector& C, const FVector& Outward);
	/** Adds the triangles around a convex solid's points. */
	void AddConvexHull(const TArray<FVector>& Points);
	/** Adds a sphere (HalfLength 0) or a capsule along the pose's Z. */
	void AddRoundShape(const FTransform& Pose, float Radius, float HalfLength);
};
