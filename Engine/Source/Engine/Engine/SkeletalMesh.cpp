/*
 * Looks up bones and sockets and derives a mesh's collision and bounds from its reference pose.
 * Bone transforms are composed from the bone up to the root, and physics-asset bodies are placed
 * with them. Collision falls back on Bounds, so a mesh without usable bodies needs its bounds set
 * before GetReferencePoseGeometry is called.
 */
#include "Engine/SkeletalMesh.h"

#include "Engine/StaticMesh.h"
#include "PhysicsEngine/PhysicsAsset.h"

namespace
{
	/** Adds Geom's simple shapes to Out, moved from a bone's space into the mesh's by BoneTransform (scale ignored). */
	void AppendPlaced(const FKAggregateGeom& Geom, const FTransform& BoneTransform, FKAggregateGeom& Out)
	{
		const FQuat BoneRotation = BoneTransform.GetRotation();
		// Iterates by value, so moving a shape leaves the physics asset's own copy unchanged.
		for (FKSphereElem Sphere : Geom.SphereElems)
		{
			Sphere.Center = BoneTransform.TransformPosition(Sphere.Center);
			Out.SphereElems.Add(Sphere);
		}
		for (FKBoxElem Box : Geom.BoxElems)
		{
			Box.Center = BoneTransform.TransformPosition(Box.Center);
			// The shape's own rotation applies first, then the bone's.
			Box.Rotation = (BoneRotation * Box.Rotation.Quaternion()).Rotator();
			Out.BoxElems.Add(Box);
		}
		for (FKSphylElem Sphyl : Geom.SphylElems)
		{
			Sphyl.Center = BoneTransform.TransformPosition(Sphyl.Center);
			Sphyl.Rotation = (BoneRotation * Sphyl.Rotation.Quaternion()).Rotator();
			Out.SphylElems.Add(Sphyl);
		}
		for (FKConvexElem Convex : Geom.ConvexElems)
		{
			for (FVector& Point : Convex.VertexData)
			{
				Point = BoneTransform.TransformPosition(Point);
			}
			Out.ConvexElems.Add(Convex);
		}
	}
}

int32 USkeletalMesh::FindBoneIndex(FName BoneName) const
{
	if (BoneName.IsNone())
	{
		return INDEX_NONE;
	}
	return Bones.IndexOfByPredicate([BoneName](const FMeshBoneInfo& Bone) { return Bone.Name == BoneName; });
}

FTransform USkeletalMesh::GetRefPoseComponentSpace(int32 BoneIndex) const
{
	if (!Bones.IsValidIndex(BoneIndex))
	{
		return FTransform::Identity;
	}
	FTransform Result = Bones[BoneIndex].ReferencePose;
	// Each parent is multiplied on the right, so the transform nearest the bone applies first.
	// With no rotation or scale, a child at X=5 under a root at X=10 ends at X=15.
	for (int32 Parent = Bones[BoneIndex].ParentIndex, Child = BoneIndex; Parent != INDEX_NONE; Child = Parent, Parent = Bones[Parent].ParentIndex)
	{
		// Indices must fall at every step, which rules out cycles and makes the walk end.
		checkf(Parent >= 0 && Parent < Child, "bone %d of %s has parent %d, which does not come before it", Child, *GetName(), Parent);
		Result = Result * Bones[Parent].ReferencePose;
	}
	return Result;
}

const FSkeletalMeshSocket* USkeletalMesh::FindSocket(FName InSocketName) const
{
	if (InSocketName.IsNone())
	{
		return nullptr;
	}
	return Sockets.FindByPredicate([InSocketName](const FSkeletalMeshSocket& Socket) { return Socket.SocketName == InSocketName; });
}

void USkeletalMesh::GetReferencePoseGeometry(FKAggregateGeom& OutGeom) const
{
	OutGeom.Reset();
	if (PhysicsAsset)
	{
		for (const FPhysicsAssetBody& Body : PhysicsAsset->Bodies)
		{
			const int32 BoneIndex = FindBoneIndex(Body.BoneName);
			// A body that names an unknown bone is skipped.
			if (BoneIndex != INDEX_NONE)
			{
				AppendPlaced(Body.Geom, GetRefPoseComponentSpace(BoneIndex), OutGeom);
			}
		}
	}
	// Tests the shapes actually placed, so an asset whose bodies all name unknown bones also falls
	// back to the box.
	if (OutGeom.GetElementCount() > 0 || !Bounds.IsValid)
	{
		return;
	}
	FKBoxElem Box;
	Box.Center = Bounds.GetCenter();
	const FVector Size = Bounds.GetSize();
	Box.X = Size.X;
	Box.Y = Size.Y;
	Box.Z = Size.Z;
	OutGeom.BoxElems.Add(Box);
}

void USkeletalMesh::CalculateBoundsFromReferencePose()
{
	FBox Box(ForceInit);
	for (int32 Index = 0; Index < Bones.Num(); ++Index)
	{
		// Only bone origins are added, so a single bone without bodies gives a box of zero size.
		Box += GetRefPoseComponentSpace(Index).GetLocation();
	}
	if (PhysicsAsset)
	{
		for (const FPhysicsAssetBody& Body : PhysicsAsset->Bodies)
		{
			const int32 BoneIndex = FindBoneIndex(Body.BoneName);
			if (BoneIndex != INDEX_NONE)
			{
				FKAggregateGeom Placed;
				AppendPlaced(Body.Geom, GetRefPoseComponentSpace(BoneIndex), Placed);
				// The shapes are already in mesh space, hence the identity transform.
				Box += UStaticMesh::CalcGeometryBounds(Placed, FTransform::Identity);
			}
		}
	}
	Bounds = Box;
}
