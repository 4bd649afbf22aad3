#pragma once

// The simple collision geometry of a body: spheres, boxes, capsules along Z ("sphyls"), convex hulls and, for static
// use only, a triangle mesh; each placed in the body's own space. Meshes carry one, physics assets one per bone.

#include "CoreMinimal.h"

/** A sphere around Center. */
struct FKSphereElem
{
	FVector Center = FVector::ZeroVector;
	float Radius = 1.f;
};

/** A box of full size X, Y, Z around Center, turned by Rotation. */
struct FKBoxElem
{
	FVector Center = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	float X = 1.f;
	float Y = 1.f;
	float Z = 1.f;
};

/** A capsule along its local Z: Length is the distance between the centres of the two end spheres. */
struct FKSphylElem
{
	FVector Center = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	float Radius = 1.f;
	float Length = 1.f;
};

/** The convex hull of its points. */
struct FKConvexElem
{
	TArray<FVector> VertexData;
};

/** Triangles for static collision only (indices three by three into Vertices). */
struct FKTriangleMeshElem
{
	TArray<FVector> Vertices;
	TArray<int32> Indices;
};

struct FKAggregateGeom
{
	TArray<FKSphereElem> SphereElems;
	TArray<FKBoxElem> BoxElems;
	TArray<FKSphylElem> SphylElems;
	TArray<FKConvexElem> ConvexElems;
	TArray<FKTriangleMeshElem> TriangleMeshElems;

	/** Number of simple shapes (triangle meshes not counted). */
	int32 GetElementCount() const { return SphereElems.Num() + BoxElems.Num() + SphylElems.Num() + ConvexElems.Num(); }
	bool IsEmpty() const { return GetElementCount() == 0 && TriangleMeshElems.Num() == 0; }
	/** No elements, the arrays' room kept for the next geometry. */
	void Reset()
	{
		SphereElems.Reset();
		BoxElems.Reset();
		SphylElems.Reset();
		ConvexElems.Reset();
		TriangleMeshElems.Reset();
	}
};
