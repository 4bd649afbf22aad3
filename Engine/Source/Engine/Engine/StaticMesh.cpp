/*
 * Computes the axis-aligned box around collision shapes under a transform and looks up sockets by
 * name. The box starts empty and grows shape by shape, so geometry without shapes returns it still
 * empty.
 */
#include "Engine/StaticMesh.h"

namespace
{
	/** The largest absolute scale axis: what a radius grows by under a non-uniform scale, to stay inside the box. */
	float MaxAbsScale(const FTransform& Transform)
	{
		const FVector Scale = Transform.GetScale3D();
		// A scale of (1, -3, 2) gives 3, so a sphere of radius 10 is boxed with a half size of 30
		// on every axis.
		return FMath::Max(FMath::Abs(Scale.X), FMath::Max(FMath::Abs(Scale.Y), FMath::Abs(Scale.Z)));
	}
}

FBox UStaticMesh::CalcGeometryBounds(const FKAggregateGeom& Geom, const FTransform& Transform)
{
	FBox Box(ForceInit);
	const float RadiusScale = MaxAbsScale(Transform);
	for (const FKSphereElem& Sphere : Geom.SphereElems)
	{
		Box += FBox::BuildAABB(Transform.TransformPosition(Sphere.Center), FVector(Sphere.Radius * RadiusScale));
	}
	for (const FKBoxElem& Elem : Geom.BoxElems)
	{
		const FVector Half(Elem.X * 0.5f, Elem.Y * 0.5f, Elem.Z * 0.5f);
		// The element's own placement applies before Transform; a rotated box gets the larger
		// axis-aligned box around it.
		Box += FBox(-Half, Half).TransformBy(FTransform(Elem.Rotation, Elem.Center) * Transform);
	}
	for (const FKSphylElem& Sphyl : Geom.SphylElems)
	{
		// Length spans the two cap centres: Length 40 and Radius 10 put them 20 either side of
		// Center, 60 overall when unscaled. Boxing both caps encloses the part between them.
		const FVector Axis = Sphyl.Rotation.RotateVector(FVector(0.f, 0.f, Sphyl.Length * 0.5f));
		const FVector Radius(Sphyl.Radius * RadiusScale);
		Box += FBox::BuildAABB(Transform.TransformPosition(Sphyl.Center + Axis), Radius);
		Box += FBox::BuildAABB(Transform.TransformPosition(Sphyl.Center - Axis), Radius);
	}
	for (const FKConvexElem& Convex : Geom.ConvexElems)
	{
		for (const FVector& Point : Convex.VertexData)
		{
			Box += Transform.TransformPosition(Point);
		}
	}
	for (const FKTriangleMeshElem& Mesh : Geom.TriangleMeshElems)
	{
		for (const FVector& Vertex : Mesh.Vertices)
		{
			Box += Transform.TransformPosition(Vertex);
		}
	}
	return Box;
}

const FStaticMeshSocket* UStaticMesh::FindSocket(FName InSocketName) const
{
	if (InSocketName.IsNone())
	{
		return nullptr;
	}
	return Sockets.FindByPredicate([InSocketName](const FStaticMeshSocket& Socket) { return Socket.SocketName == InSocketName; });
}
