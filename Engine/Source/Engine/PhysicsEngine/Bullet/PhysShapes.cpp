// Shapes: a primitive's scaled geometry as Bullet shapes (spheres, boxes, Z capsules, convex hulls, static triangle
// meshes, a compound when there are several or they are offset), with the volume masses derive from, and the convex
// shapes of queries.

#include "PhysicsEngine/Bullet/PhysSceneImpl.h"

#include "Math/UnrealMathUtility.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cmath>
#include <new>
#include <vector>

namespace
{
	using namespace PhysTuning;

	/** Volume of a convex hull's points in cubic centimetres. */
	float ConvexVolume(const TArray<FVector>& Points)
	{
		// Fewer than four points cannot enclose a volume, so the hull computation is skipped and
		// the element adds nothing to the body's total.
		if (Points.Num() < 4)
		{
			return 0.f;
		}
		std::vector<float> Coordinates;
		Coordinates.reserve(static_cast<size_t>(Points.Num()) * 3);
		for (const FVector& Point : Points)
		{
			Coordinates.push_back(Point.X);
			Coordinates.push_back(Point.Y);
			Coordinates.push_back(Point.Z);
		}
		btConvexHullComputer Hull;
		// The stride is three packed floats per point. Both shrink arguments are zero, so the hull
		// keeps its full size and the volume is not reduced.
		Hull.compute(Coordinates.data(), sizeof(float) * 3, Points.Num(), 0.f, 0.f);
		double Volume = 0.0;
		// Each face is walked as a fan of triangles around A, and each triangle forms a signed
		// tetrahedron with the origin. For a cube of side 2 centred on the origin, a face gives
		// two triangles of 4 / 6 each, and six faces sum to 8. An origin outside the hull also
		// works, because the surplus tetrahedra cancel by sign.
		for (int32 Face = 0; Face < Hull.faces.size(); ++Face)
		{
			const btConvexHullComputer::Edge* First = &Hull.edges[Hull.faces[Face]];
			const btConvexHullComputer::Edge* Edge = First->getNextEdgeOfFace();
			const btVector3& A = Hull.vertices[First->getSourceVertex()];
			while (Edge->getTargetVertex() != First->getSourceVertex())
			{
				const btVector3& B = Hull.vertices[Edge->getSourceVertex()];
				const btVector3& C = Hull.vertices[Edge->getTargetVertex()];
				Volume += A.dot(B.cross(C)) / 6.0;
				Edge = Edge->getNextEdgeOfFace();
			}
		}
		// The sign depends only on the winding of the faces, so the absolute value is what counts.
		return static_cast<float>(std::abs(Volume));
	}

	/** Half extents in metres, each at least the smallest shape size. */
	btVector3 BoxHalfExtents(float X, float Y, float Z)
	{
		return btVector3(FMath::Max(X * PhysUnits::CmToM, MinShapeSize), FMath::Max(Y * PhysUnits::CmToM, MinShapeSize), FMath::Max(Z * PhysUnits::CmToM, MinShapeSize));
	}

	/** Thin boxes get a margin of a fifth of their smallest half extent, others the usual one. */
	float BoxMargin(const btVector3& Half)
	{
		// With half extents of 0.5, 0.5 and 0.05 the second term is 0.01, so the margin never
		// takes up more than a fifth of the thinnest side.
		return FMath::Min(ShapeMargin, 0.2f * FMath::Min3(float(Half.x()), float(Half.y()), float(Half.z())));
	}
}

bool FPhysSceneImpl::BuildShape(FPhysicsBodyRecord& Record, FPhysicsBody& Body, const FKAggregateGeom& Geom, bool bAllowTriangles) const
{
	// The part list is a scratch array of the scene, reused to spare allocations. Two builds on
	// the same scene therefore must not overlap.
	TArray<TPair<btCollisionShape*, btTransform>>& Parts = ScratchParts;
	Parts.Reset();
	float Volume = 0.f;
	// Ownership goes to the record, while Parts, the compound and Body only hold raw pointers. The
	// record's shapes must outlive every use of the body.
	auto Keep = [&Record](FShapePtr Shape) {
		btCollisionShape* Raw = Shape.get();
		Record.Shapes.Add(std::move(Shape));
		return Raw;
	};
	const auto OnHeap = [](btCollisionShape* Shape) { return FShapePtr(Shape, FShapeDeleter{}); };
	for (const FKSphereElem& Sphere : Geom.SphereElems)
	{
		// The collision radius is raised to the smallest size, but the volume below uses the
		// unclamped radius in centimetres.
		const float Radius = FMath::Max(ToBtLength(Sphere.Radius), MinShapeSize);
		btCollisionShape* Shape = Keep(MakeSmallShape<btSphereShape>(Radius));
		Parts.Add({ Shape, btTransform(btQuaternion::getIdentity(), ToBtPosition(Sphere.Center)) });
		Volume += 4.f / 3.f * PI * FMath::Pow(Sphere.Radius, 3.f);
	}
	for (const FKBoxElem& Box : Geom.BoxElems)
	{
		// Box elements store full side lengths, hence the halving here; the volume multiplies the
		// full lengths directly.
		const btVector3 Half = BoxHalfExtents(0.5f * Box.X, 0.5f * Box.Y, 0.5f * Box.Z);
		btCollisionShape* Shape = Keep(MakeSmallShape<btBoxShape>(Half));
		Shape->setMargin(BoxMargin(Half));
		Parts.Add({ Shape, btTransform(ToBt(Box.Rotation.Quaternion()), ToBtPosition(Box.Center)) });
		Volume += Box.X * Box.Y * Box.Z;
	}
	for (const FKSphylElem& Sphyl : Geom.SphylElems)
	{
		const float Radius = FMath::Max(ToBtLength(Sphyl.Radius), MinShapeSize);
		// Length is only the cylinder between the two caps. Radius 30 and length 100 stand 160
		// tall, and the volume is the cylinder plus one whole sphere, about 395,800 cubic
		// centimetres. A negative length counts as zero, which leaves a sphere.
		btCollisionShape* Shape = Keep(MakeSmallShape<btCapsuleShapeZ>(Radius, ToBtLength(FMath::Max(0.f, Sphyl.Length))));
		Parts.Add({ Shape, btTransform(ToBt(Sphyl.Rotation.Quaternion()), ToBtPosition(Sphyl.Center)) });
		Volume += PI * Sphyl.Radius * Sphyl.Radius * FMath::Max(0.f, Sphyl.Length) + 4.f / 3.f * PI * FMath::Pow(Sphyl.Radius, 3.f);
	}
	for (const FKConvexElem& Convex : Geom.ConvexElems)
	{
		if (Convex.VertexData.Num() == 0)
		{
			continue;
		}
		btConvexHullShape* Hull = new btConvexHullShape();
		Keep(OnHeap(Hull));
		for (const FVector& Point : Convex.VertexData)
		{
			// Passing false puts off the bounds update, which would otherwise run for each point.
			// The recalcLocalAabb call after the loop is then required, or the hull would keep
			// stale bounds.
			Hull->addPoint(ToBtPosition(Point), false);
		}
		Hull->recalcLocalAabb();
		Hull->setMargin(0.001f);
		btCollisionShape* Shape = Hull;
		Parts.Add({ Shape, btTransform::getIdentity() });
		Volume += ConvexVolume(Convex.VertexData);
	}
	if (bAllowTriangles)
	{
		for (const FKTriangleMeshElem& Triangles : Geom.TriangleMeshElems)
		{
			if (Triangles.Indices.Num() < 3)
			{
				continue;
			}
			auto Mesh = std::make_unique<btTriangleMesh>();
			// One or two indices left over at the end are ignored, and a triangle with an index
			// outside the vertex array is dropped without rejecting the rest.
			for (int32 Index = 0; Index + 2 < Triangles.Indices.Num(); Index += 3)
			{
				const int32 I0 = Triangles.Indices[Index];
				const int32 I1 = Triangles.Indices[Index + 1];
				const int32 I2 = Triangles.Indices[Index + 2];
				if (!Triangles.Vertices.IsValidIndex(I0) || !Triangles.Vertices.IsValidIndex(I1) || !Triangles.Vertices.IsValidIndex(I2))
				{
					continue;
				}
				Mesh->addTriangle(ToBtPosition(Triangles.Vertices[I0]), ToBtPosition(Triangles.Vertices[I1]), ToBtPosition(Triangles.Vertices[I2]));
			}
			if (Mesh->getNumTriangles() == 0)
			{
				continue;
			}
			// The shape builds its tree from the mesh in this constructor, so the triangles must
			// be in place by now. It keeps only a pointer to the mesh, which is why the record
			// takes the mesh as well. Triangle meshes add no volume.
			btBvhTriangleMeshShape* Shape = new btBvhTriangleMeshShape(Mesh.get(), true);
			Keep(OnHeap(Shape));
			Shape->setMargin(0.001f);
			Record.Meshes.Add(std::move(Mesh));
			Parts.Add({ Shape, btTransform::getIdentity() });
		}
	}
	if (Parts.Num() == 0)
	{
		// Every kept shape also adds a part, so on this path the record has gained no shapes and
		// the body is unchanged.
		return false;
	}
	for (const TPair<btCollisionShape*, btTransform>& Part : Parts)
	{
		// Triangle meshes are not convex and stay out of this list.
		if (Part.Key->isConvex())
		{
			Body.ConvexParts.Add({ static_cast<btConvexShape*>(Part.Key), Part.Value });
		}
	}
	// A lone part can serve directly only if it has no offset or rotation, since Body.Shape
	// carries no local transform. A sphere centred at (0, 0, 50) still needs a compound.
	const bool bSingleAtOrigin = Parts.Num() == 1 && Parts[0].Value.getOrigin().fuzzyZero() && Parts[0].Value.getRotation() == btQuaternion::getIdentity();
	if (bSingleAtOrigin)
	{
		Body.Shape = Parts[0].Key;
	}
	else
	{
		// The children were kept before the compound, which refers to them without owning them.
		// The false argument leaves out the compound's own bounding tree.
		btCompoundShape* Compound = new btCompoundShape(false, Parts.Num());
		Keep(OnHeap(Compound));
		for (const TPair<btCollisionShape*, btTransform>& Part : Parts)
		{
			Compound->addChildShape(Part.Value, Part.Key);
		}
		Body.Shape = Compound;
	}
	// Bullet's default ray cast stops a centimetre short of polyhedra and capsules, or misses them when the ray ends
	// that close: boxes are met exactly instead, spheres need nothing, everything else takes the GJK cast.
	const int ShapeType = Body.Shape->getShapeType();
	// The type tested is that of the final shape, so a single offset box counts as a compound and
	// takes the GJK path.
	Body.RayBox = ShapeType == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(Body.Shape) : nullptr;
	Body.bGjkRays = ShapeType != BOX_SHAPE_PROXYTYPE && ShapeType != SPHERE_SHAPE_PROXYTYPE;
	Body.VolumeCm3 = Volume;
	return true;
}

FPhysQueryShape::FPhysQueryShape(const FCollisionShape& QueryShape)
{
	if (QueryShape.IsNearlyZero())
	{
		// No shape is built for a query without extent, nor for a line in the switch below.
		return;
	}
	switch (QueryShape.ShapeType)
	{
	case ECollisionShape::Sphere:
		Shape = new (&Sphere) btSphereShape(FMath::Max(ToBtLength(QueryShape.GetSphereRadius()), PhysTuning::MinShapeSize));
		break;
	case ECollisionShape::Box:
	{
		const FVector Extent = QueryShape.GetBox();
		// The query's box extent is already a half extent, so unlike a box element it is not
		// halved.
		const btVector3 Half = BoxHalfExtents(Extent.X, Extent.Y, Extent.Z);
		btBoxShape* Built = new (&Box) btBoxShape(Half);
		Built->setMargin(BoxMargin(Half));
		Shape = Built;
		break;
	}
	case ECollisionShape::Capsule:
	{
		const float Radius = FMath::Max(ToBtLength(QueryShape.GetCapsuleRadius()), PhysTuning::MinShapeSize);
		// The axis half length runs from the centre to the centre of a cap, so doubling it gives
		// the cylinder length Bullet expects.
		Shape = new (&Capsule) btCapsuleShapeZ(Radius, 2.f * ToBtLength(QueryShape.GetCapsuleAxisHalfLength()));
		break;
	}
	case ECollisionShape::Line:
	default:
		break;
	}
}

FPhysQueryShape::~FPhysQueryShape()
{
	if (Shape)
	{
		// The shape was built by placement new inside this object, so only its destructor runs and
		// no memory is freed. The call is virtual and reaches the concrete type.
		Shape->~btConvexShape();
	}
}
