#pragma once

// UPhysicsAsset: the ragdoll of a skeletal mesh: one body per bone that has collision, and cone-twist joints between
// pairs of those bodies with their swing and twist limits.

#include "CoreMinimal.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "UObject/Object.h"
#include "PhysicsAsset.generated.h"

/** The collision of one bone, in that bone's space. */
struct FPhysicsAssetBody
{
	FName BoneName;
	/** Simple shapes only; triangle meshes are for static use. */
	FKAggregateGeom Geom;
	/** Mass in kg; 0 lets physics derive it from the volume. */
	float Mass = 0.f;
};

/** A cone-twist joint between the bodies of two bones, limits in degrees. */
struct FPhysicsAssetJoint
{
	FName ParentBone;
	FName ChildBone;
	float Swing1LimitDegrees = 0.f;
	float Swing2LimitDegrees = 0.f;
	float TwistLimitDegrees = 0.f;
};

UCLASS(BlueprintType)
class ENGINE_API UPhysicsAsset : public UObject
{
	GENERATED_BODY()

public:
	UPhysicsAsset() = default;

	/** Bodies in authored order, at most one per bone. */
	TArray<FPhysicsAssetBody> Bodies;
	/** Joints in authored order, at most one per child bone. */
	TArray<FPhysicsAssetJoint> Joints;

	/** Index of the body of that bone, or INDEX_NONE. */
	int32 FindBodyIndex(FName BoneName) const;
	/** The body of that bone, or null. */
	const FPhysicsAssetBody* FindBody(FName BoneName) const;
};
