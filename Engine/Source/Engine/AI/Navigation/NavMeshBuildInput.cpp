/*
 * Collects box regions from a world's bounds volumes, then turns the collision shapes near them
 * into one triangle list in world space. Gather needs its two passes in that order, because the
 * regions decide which primitives are close enough to matter. AddGeometry splits each body into
 * boxes, round shapes, hulls and meshes, and all of them end in AddTriangle, which drops slivers
 * and settles the winding. Vertices are not shared: each kept triangle appends three of its own.
 */
#include "AI/Navigation/NavMeshBuildInput.h"

#include "AI/Navigation/NavMeshBoundsVolume.h"
#include "AI/Navigation/NavMeshBuildSettings.h"
#include "Components/BrushComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <LinearMath/btConvexHullComputer.h>

#include <vector>

namespace
{
	/** Rounds shapes are cut into this many slices around and stacked rings from pole to pole. */
	constexpr int32 RoundSegments = 16;
	// Keep this even: AddRoundShape finds the equator where 2 * Ring == RoundRings, which is ring
	// 4 of 8. An odd count has no ring there, so round shapes would not reach their full radius.
	constexpr int32 RoundRings = 8;

	/** Triangles whose doubled area is below this (cm²) are left out. */
	constexpr float MinDoubledArea = 1.e-4f;

	/** The corners of a box element in world space; bit 0 of the index picks +X, bit 1 +Y, bit 2 +Z. */
	void BoxCorners(const FKBoxElem& Box, const FTransform& Pose, FVector (&OutCorners)[8])
	{
		const FTransform Local(Box.Rotation, Box.Center);
		const FVector Half(Box.X * 0.5f, Box.Y * 0.5f, Box.Z * 0.5f);
		for (int32 Index = 0; Index < 8; ++Index)
		{
			// Index 5 (binary 101) gives +X, -Y, +Z.
			const FVector Corner((Index & 1) ? Half.X : -Half.X, (Index & 2) ? Half.Y : -Half.Y, (Index & 4) ? Half.Z : -Half.Z);
			OutCorners[Index] = Pose.TransformPositionNoScale(Local.TransformPosition(Corner));
		}
	}
}

// Gathering

void FNavMeshBuildInput::Gather(const UWorld& World, const FNavMeshBuildSettings& Settings, FNavMeshBuildInput& OutInput)
{
	// Clears whatever an earlier gather left in the caller's struct.
	OutInput = FNavMeshBuildInput();
	const TArray<AActor*>& Actors = World.GetActorList();
	for (const AActor* Actor : Actors)
	{
		const ANavMeshBoundsVolume* Volume = Cast<ANavMeshBoundsVolume>(Actor);
		if (IsValid(Volume) && !Volume->IsPendingKillPending() && Volume->GetBrushComponent())
		{
			const UBrushComponent* Brush = Volume->GetBrushComponent();
			// A negative extent would make IsInRegion reject every point, hence the absolute
			// value.
			OutInput.AddRegion(Brush->GetComponentTransform(), Brush->BrushExtent.GetAbs());
		}
	}
	if (OutInput.Regions.IsEmpty())
	{
		return;
	}
	const FBox Reach = OutInput.GetRegionsBox().ExpandBy(Settings.GetGeometryMargin());
	FKAggregateGeom Geometry;
	for (const AActor* Actor : Actors)
	{
		if (!IsValid(Actor) || Actor->IsPendingKillPending())
		{
			continue;
		}
		for (const UActorComponent* Component : Actor->GetOwnedComponents())
		{
			const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!Primitive || !IsNavigationRelevant(*Primitive) || !Primitive->GetWorldBounds().Intersect(Reach))
			{
				continue;
			}
			const FTransform Pose = Primitive->GetComponentTransform();
			// Scale goes into the shapes here, so the steps after this use only the pose's
			// rotation and translation.
			Primitive->GetScaledBodyGeometry(Geometry, Pose.GetScale3D());
			OutInput.AddGeometry(Geometry, Pose);
		}
	}
}

bool FNavMeshBuildInput::IsNavigationRelevant(const UPrimitiveComponent& Primitive)
{
	// The response to pawns must be Block; a primitive that pawns merely overlap is left out.
	return Primitive.IsRegistered() && Primitive.bCanEverAffectNavigation && Primitive.IsCollisionEnabled()
		&& Primitive.GetCollisionResponseToChannel(ECC_Pawn) == ECR_Block && !Primitive.IsSimulatingPhysics();
}

void FNavMeshBuildInput::AddRegion(const FTransform& Transform, const FVector& Extent)
{
	FRegion Region;
	Region.Transform = Transform;
	Region.Extent = Extent;
	Regions.Add(Region);
}

void FNavMeshBuildInput::AddGeometry(const FKAggregateGeom& ScaledGeometry, const FTransform& Pose)
{
	for (const FKBoxElem& Box : ScaledGeometry.BoxElems)
	{
		FVector Corners[8];
		BoxCorners(Box, Pose, Corners);
		const FVector Center = Pose.TransformPositionNoScale(Box.Center);
		// Each face as a loop of corners that differ in one bit from one to the next.
		static constexpr int32 Faces[6][4] = { { 0, 2, 6, 4 }, { 1, 3, 7, 5 }, { 0, 1, 5, 4 }, { 2, 3, 7, 6 }, { 0, 1, 3, 2 }, { 4, 5, 7, 6 } };
		// The loops are not wound alike, so each face passes its direction from the box centre and
		// AddTriangle picks the winding. Corners 1, 3, 7 and 5 all have bit 0 set, which makes
		// them the +X face.
		for (const auto& Face : Faces)
		{
			const FVector& A = Corners[Face[0]];
			const FVector& B = Corners[Face[1]];
			const FVector& C = Corners[Face[2]];
			const FVector& D = Corners[Face[3]];
			const FVector Outward = (A + B + C + D) * 0.25f - Center;
			AddTriangle(A, B, C, Outward);
			AddTriangle(A, C, D, Outward);
		}
	}
	for (const FKSphereElem& Sphere : ScaledGeometry.SphereElems)
	{
		// The pose is rebuilt without its scale because AddRoundShape uses TransformPosition,
		// which would otherwise scale the sphere a second time.
		AddRoundShape(FTransform(Sphere.Center) * FTransform(Pose.GetRotation(), Pose.GetTranslation()), Sphere.Radius, 0.f);
	}
	for (const FKSphylElem& Sphyl : ScaledGeometry.SphylElems)
	{
		// Length covers only the straight part, so the capsule's full height is Length + 2 *
		// Radius.
		AddRoundShape(FTransform(Sphyl.Rotation, Sphyl.Center) * FTransform(Pose.GetRotation(), Pose.GetTranslation()), Sphyl.Radius, Sphyl.Length * 0.5f);
	}
	for (const FKConvexElem& Convex : ScaledGeometry.ConvexElems)
	{
		TArray<FVector> Points;
		Points.Reserve(Convex.VertexData.Num());
		for (const FVector& Point : Convex.VertexData)
		{
			Points.Add(Pose.TransformPositionNoScale(Point));
		}
		AddConvexHull(Points);
	}
	// Collision meshes are two-sided: every triangle counts as facing up.
	for (const FKTriangleMeshElem& Mesh : ScaledGeometry.TriangleMeshElems)
	{
		const int32 VertexCount = Mesh.Vertices.Num();
		// An incomplete triple at the end is ignored: 7 indices give two triangles.
		for (int32 Index = 0; Index + 2 < Mesh.Indices.Num(); Index += 3)
		{
			const int32 I0 = Mesh.Indices[Index];
			const int32 I1 = Mesh.Indices[Index + 1];
			const int32 I2 = Mesh.Indices[Index + 2];
			// One bad index drops its own triangle and leaves the rest of the mesh in place.
			if (I0 < 0 || I1 < 0 || I2 < 0 || I0 >= VertexCount || I1 >= VertexCount || I2 >= VertexCount)
			{
				continue;
			}
			AddTriangle(Pose.TransformPositionNoScale(Mesh.Vertices[I0]), Pose.TransformPositionNoScale(Mesh.Vertices[I1]), Pose.TransformPositionNoScale(Mesh.Vertices[I2]), FVector::UpVector);
		}
	}
}

// Reading

FBox FNavMeshBuildInput::GetRegionsBox() const
{
	FBox Box(ForceInit);
	for (const FRegion& Region : Regions)
	{
		// A rotated region contributes its enclosing axis-aligned box, so the result can cover
		// more than the regions themselves; IsInRegion is the exact test.
		Box += FBox::BuildAABB(FVector::ZeroVector, Region.Extent).TransformBy(Region.Transform);
	}
	return Box;
}

bool FNavMeshBuildInput::IsInRegion(const FVector& Point) const
{
	for (const FRegion& Region : Regions)
	{
		// The inverse transform also removes the region's scale, so Extent is compared unscaled.
		// With scale 2 and extent 100, points up to 200 from the centre are inside.
		const FVector Local = Region.Transform.InverseTransformPosition(Point).GetAbs();
		if (Local.X <= Region.Extent.X && Local.Y <= Region.Extent.Y && Local.Z <= Region.Extent.Z)
		{
			return true;
		}
	}
	return false;
}

// Shapes

void FNavMeshBuildInput::AddTriangle(const FVector& A, const FVector& B, const FVector& C, const FVector& Outward)
{
	// The cross product's length is twice the area: legs of 3 and 4 at a right angle give 12.
	const FVector Normal = (B - A) ^ (C - A);
	if (Normal.SizeSquared() < MinDoubledArea * MinDoubledArea)
	{
		return;
	}
	float Facing = Normal | Outward;
	// Scaling the tolerance by both lengths makes this a test of angle, not of size. A zero
	// Outward also ends up here.
	if (FMath::Abs(Facing) <= KINDA_SMALL_NUMBER * Normal.Size() * Outward.Size())
	{
		// Seen edge-on from the reference (a flat hull): up is outward.
		Facing = Normal.Z;
	}
	const int32 First = Vertices.Num();
	Vertices.Add(A);
	Vertices.Add(B);
	Vertices.Add(C);
	Indices.Add(First);
	// Swapping the last two corners reverses the winding: with First at 6 the indices become 6, 8,
	// 7 instead of 6, 7, 8.
	Indices.Add(Facing < 0.f ? First + 2 : First + 1);
	Indices.Add(Facing < 0.f ? First + 1 : First + 2);
}

void FNavMeshBuildInput::AddConvexHull(const TArray<FVector>& Points)
{
	if (Points.Num() < 3)
	{
		return;
	}
	std::vector<float> Coordinates;
	Coordinates.reserve(Points.Num() * 3);
	for (const FVector& Point : Points)
	{
		Coordinates.insert(Coordinates.end(), { Point.X, Point.Y, Point.Z });
	}
	btConvexHullComputer Hull;
	// The stride is in bytes, and the two zeros ask for a hull that is not shrunk.
	if (Hull.compute(Coordinates.data(), static_cast<int>(3 * sizeof(float)), Points.Num(), 0.f, 0.f) < 0.f || Hull.vertices.size() < 3)
	{
		return;
	}
	TArray<FVector> HullPoints;
	FVector Center = FVector::ZeroVector;
	for (int32 Index = 0; Index < Hull.vertices.size(); ++Index)
	{
		const btVector3& Vertex = Hull.vertices[Index];
		HullPoints.Add(FVector(static_cast<float>(Vertex.x()), static_cast<float>(Vertex.y()), static_cast<float>(Vertex.z())));
		Center += HullPoints.Last();
	}
	// The mean of the hull's vertices cannot lie outside it, so directions from here to the faces
	// point outward. For a flat hull it lies in the plane, and AddTriangle falls back to up.
	Center /= static_cast<float>(HullPoints.Num());
	for (int32 FaceIndex = 0; FaceIndex < Hull.faces.size(); ++FaceIndex)
	{
		// A fan over the face's loop of edges.
		const btConvexHullComputer::Edge* Edge = &Hull.edges[Hull.faces[FaceIndex]];
		const int32 First = Edge->getSourceVertex();
		int32 Previous = Edge->getTargetVertex();
		// Stops at the edge that returns to First. A loop 0, 1, 2, 3 gives triangles (0, 1, 2) and
		// (0, 2, 3).
		for (Edge = Edge->getNextEdgeOfFace(); Edge->getTargetVertex() != First; Edge = Edge->getNextEdgeOfFace())
		{
			const int32 Next = Edge->getTargetVertex();
			const FVector& A = HullPoints[First];
			const FVector& B = HullPoints[Previous];
			const FVector& C = HullPoints[Next];
			AddTriangle(A, B, C, (A + B + C) / 3.f - Center);
			Previous = Next;
		}
	}
}

void FNavMeshBuildInput::AddRoundShape(const FTransform& Pose, float Radius, float HalfLength)
{
	if (Radius <= 0.f)
	{
		return;
	}
	// Rings from the bottom pole to the top one; a capsule repeats the equator at both ends of its straight part.
	TArray<FVector> Points;
	TArray<int32> RingStarts;
	for (int32 Ring = 0; Ring <= RoundRings; ++Ring)
	{
		// Runs from -PI/2 at ring 0 to PI/2 at ring 8; ring 6 lies at PI/4.
		const float Latitude = PI * (static_cast<float>(Ring) / RoundRings - 0.5f);
		const int32 Copies = (2 * Ring == RoundRings && HalfLength > 0.f) ? 2 : 1;
		for (int32 Copy = 0; Copy < Copies; ++Copy)
		{
			const bool bUpper = 2 * Ring > RoundRings || Copy == 1;
			// Rings below the equator move down by HalfLength and those above move up. A capsule's
			// equator is added once for each end, giving 10 rings against a sphere's 9, and the
			// band between the two copies is the straight side.
			const float Offset = (2 * Ring == RoundRings && Copies == 1) ? 0.f : (bUpper ? HalfLength : -HalfLength);
			RingStarts.Add(Points.Num());
			for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
			{
				const float Longitude = 2.f * PI * Segment / RoundSegments;
				const FVector Local(Radius * FMath::Cos(Latitude) * FMath::Cos(Longitude), Radius * FMath::Cos(Latitude) * FMath::Sin(Longitude), Radius * FMath::Sin(Latitude) + Offset);
				Points.Add(Pose.TransformPosition(Local));
			}
		}
	}
	const FVector Center = Pose.GetTranslation();
	for (int32 Ring = 0; Ring + 1 < RingStarts.Num(); ++Ring)
	{
		for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
		{
			// Wraps around, so segment 15 joins segment 0 and closes the ring.
			const int32 Next = (Segment + 1) % RoundSegments;
			const FVector& A = Points[RingStarts[Ring] + Segment];
			const FVector& B = Points[RingStarts[Ring] + Next];
			const FVector& C = Points[RingStarts[Ring + 1] + Next];
			const FVector& D = Points[RingStarts[Ring + 1] + Segment];
			// The pole rings collapse to a point, so one of each pair has no area there and is left out.
			AddTriangle(A, B, C, (A + B + C) / 3.f - Center);
			AddTriangle(A, C, D, (A + C + D) / 3.f - Center);
		}
	}
}
