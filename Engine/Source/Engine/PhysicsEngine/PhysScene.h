#pragma once

// FPhysScene: the world's collision and physics scene, an adapter over Bullet that keeps Bullet out of every header
// (the implementation lives in PhysicsEngine/Bullet/). Centimetres, kilograms and degrees outside; metres and radians
// inside. Every registered primitive with collision is a body here (static, kinematic or dynamic); queries, overlap
// tests and sweeps read the current poses. The step runs once per frame in fixed substeps on one thread, and a scene
// built and driven the same way gives the same state bit for bit. Which primitives overlap is the world's overlap
// tracker's to keep; the scene only answers what intersects.

#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "PhysicsEngine/AggregateGeom.h"

#include <memory>

class UPhysicsConstraintComponent;
class UPhysicsHandleComponent;
class UPrimitiveComponent;
class UWorld;
struct FOverlapInfo;

/** How a query answers each primitive it meets. */
struct ENGINE_API FPhysQueryFilter
{
	enum class EKind : uint8
	{
		/** A channel, with the query's responses to object types. */
		Channel,
		/** A set of object types, each of which blocks. */
		ObjectTypes
	};

	EKind Kind = EKind::Channel;
	ECollisionChannel Channel = ECC_Visibility;
	FCollisionResponseContainer ResponseToObjectTypes;
	int32 ObjectTypes = 0;
	const FCollisionQueryParams* Params = &FCollisionQueryParams::DefaultQueryParam;

	static FPhysQueryFilter ByChannel(ECollisionChannel InChannel, const FCollisionQueryParams& InParams, const FCollisionResponseParams& InResponse);
	static FPhysQueryFilter ByObjectTypes(const FCollisionObjectQueryParams& InObjectTypes, const FCollisionQueryParams& InParams);
	/** The answer to a primitive of that object type, responses and mode; Ignore skips it. */
	ECollisionResponse ResponseTo(ECollisionChannel OtherObjectType, const FCollisionResponseContainer& OtherResponses, ECollisionEnabled::Type OtherEnabled) const;
};

/** Settings of a joint between two bodies, in the scene's terms. */
struct ENGINE_API FPhysJointSettings
{
	/** Per linear axis X, Y, Z and angular axis twist (X), swing2 (Y), swing1 (Z): 0 free, 1 limited, 2 locked. */
	uint8 LinearMotion[3] = { 2, 2, 2 };
	float LinearLimit = 0.f;
	uint8 AngularMotion[3] = { 0, 0, 0 };
	/** Degrees: twist, swing2, swing1. */
	float AngularLimitDegrees[3] = { 0.f, 0.f, 0.f };
	bool bDisableCollision = true;

	// Drives: mass-independent spring-dampers toward targets of frame 1 relative to frame 2
	bool bLinearPositionDrive[3] = { false, false, false };
	bool bLinearVelocityDrive[3] = { false, false, false };
	FVector LinearPositionTarget = FVector::ZeroVector;
	FVector LinearVelocityTarget = FVector::ZeroVector;
	float LinearStiffness = 0.f;
	float LinearDamping = 0.f;
	float LinearForceLimit = 0.f;
	/** Per angular axis: twist (X), swing2 (Y), swing1 (Z). */
	bool bAngularOrientationDrive[3] = { false, false, false };
	bool bAngularVelocityDrive[3] = { false, false, false };
	FQuat AngularOrientationTarget = FQuat::Identity;
	/** Degrees per second, in frame 2. */
	FVector AngularVelocityTarget = FVector::ZeroVector;
	float AngularStiffness = 0.f;
	float AngularDamping = 0.f;
	float AngularForceLimit = 0.f;
};

/** A joint as the scene keeps it: the two primitives (null: the world) and the joint frame in each body's space. */
struct FPhysJointHandle;
class FPhysSceneImpl;

class ENGINE_API FPhysScene
{
public:
	explicit FPhysScene(UWorld* InWorld);
	~FPhysScene();
	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	// Bodies
	/** Builds the primitive's bodies from its geometry and settings (none without collision or geometry). */
	void AddPrimitive(UPrimitiveComponent* Component);
	/** Removes the primitive's bodies. */
	void RemovePrimitive(UPrimitiveComponent* Component);
	/** Rebuilds the bodies, keeping a dynamic body's velocity when it stays dynamic. */
	void RecreatePrimitive(UPrimitiveComponent* Component);
	/** Moves the bodies to the component's pose; a kinematic move without teleport carries velocity into the step. */
	void OnPrimitiveMoved(UPrimitiveComponent* Component, ETeleportType Teleport);
	/** Re-reads object type and responses; a changed mode or body kind rebuilds. */
	void OnPrimitiveCollisionChanged(UPrimitiveComponent* Component);
	/** True when the primitive has a dynamic body. */
	bool IsSimulating(const UPrimitiveComponent* Component) const;

	// Body state († only affects dynamic bodies); BodyIndex -1 means every body of the primitive
	void SetLinearVelocity(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Velocity, bool bAddToCurrent);
	FVector GetLinearVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	/** Radians per second. */
	void SetAngularVelocity(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& AngularVelocity, bool bAddToCurrent);
	FVector GetAngularVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	void AddImpulse(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Impulse, bool bVelChange);
	void AddImpulseAtLocation(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Impulse, const FVector& Location);
	void AddForce(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Force, bool bAccelChange);
	void AddForceAtLocation(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Force, const FVector& Location);
	/** A torque (kg·cm²/s²), or with bAccelChange an angular acceleration (rad/s²), through the next step. */
	void AddTorque(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Torque, bool bAccelChange);
	/** Re-reads damping, mass, gravity and angular limit. */
	void UpdateBodySettings(UPrimitiveComponent* Component);
	float GetMass(const UPrimitiveComponent* Component) const;
	void Wake(UPrimitiveComponent* Component, int32 BodyIndex);
	void Sleep(UPrimitiveComponent* Component, int32 BodyIndex);
	bool IsAwake(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	/** The body of a bone (ragdolls); 0, the root body, for None, unknown bones and single bodies. */
	int32 FindBodyIndex(const UPrimitiveComponent* Component, FName BoneName) const;
	/** Number of bodies of the primitive. */
	int32 GetNumBodies(const UPrimitiveComponent* Component) const;
	/** The box around the primitive's bodies as the broadphase keeps it (a little larger than the shapes), or false. */
	bool GetBroadphaseBounds(const UPrimitiveComponent* Component, FBox& OutBounds) const;
	/** The world pose of one body, or false. */
	bool GetBodyTransform(const UPrimitiveComponent* Component, int32 BodyIndex, FTransform& OutTransform) const;

	// The step (the physics settings give the substeps)
	/** One frame: min(delta, MaxSubsteps / SubstepRate) in ceil(delta × SubstepRate) equal substeps, then the moved
	 *  bodies' components take their poses; the world holds their overlap updates until all have moved. */
	void Simulate(float DeltaSeconds);
	/** Raises the hits of the last step's contacts on the primitives that want them, in registration order. */
	void DispatchHitEvents();

	// Queries: the scene answers them and changes nothing
	/** A line (zero-size shape) or shape sweep; multi gives the touches before the first block, then the block. */
	bool Trace(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, bool bMulti, TArray<FHitResult>& OutHits) const;
	/** The first block of a line or shape sweep; OutHit holds only the trace ends without one. */
	bool TraceSingle(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, FHitResult& OutHit) const;
	/** The primitives a shape at a pose intersects, blocking ones flagged; true when any blocks. */
	bool Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, TArray<FOverlapResult>& OutOverlaps) const;
	/** Sweeps the component's own shapes by Delta: touches sorted by time, then the first block; the own actor is ignored,
	 *  and so are the touches of primitives in CurrentOverlaps, which the component overlaps already. */
	void SweepComponent(const UPrimitiveComponent* Component, const FVector& Delta, TArray<FHitResult>& OutHits, const TArray<FOverlapInfo>* CurrentOverlaps = nullptr) const;
	/** The primitives the component's shapes intersect whose pair response is Overlap and that track overlaps. */
	void FindComponentOverlaps(const UPrimitiveComponent* Component, TArray<FOverlapInfo>& OutOverlaps) const;
	/** False when no primitive of the scene could make an Overlap pair with the component, wherever they are. */
	bool CouldOverlapAnything(const UPrimitiveComponent* Component) const;
	/** True when scaled geometry at a pose with a primitive's object type and responses meets blocking geometry. */
	bool IsEncroaching(const FKAggregateGeom& ScaledGeom, const FTransform& Pose, ECollisionChannel ObjectType, const FCollisionResponseContainer& Responses, const AActor* IgnoreActor) const;

	// Physics handles and joints
	/** Starts driving a grabbed body each substep. */
	void AddHandle(UPhysicsHandleComponent* Handle);
	void RemoveHandle(UPhysicsHandleComponent* Handle);
	/** A joint between two primitives' bodies (null: the world) at a world frame; null when neither side has a body. */
	FPhysJointHandle* CreateJoint(UPrimitiveComponent* Component1, int32 BodyIndex1, UPrimitiveComponent* Component2, int32 BodyIndex2, const FTransform& JointFrame, const FPhysJointSettings& Settings);
	/** Applies new limits and drives to a joint. */
	void UpdateJoint(FPhysJointHandle* Joint, const FPhysJointSettings& Settings);
	void DestroyJoint(FPhysJointHandle* Joint);

	/** Deep state of every dynamic body (poses, velocities), hashed: equal scenes give equal values. */
	uint64 HashState() const;

private:
	std::unique_ptr<FPhysSceneImpl> Impl;
};
