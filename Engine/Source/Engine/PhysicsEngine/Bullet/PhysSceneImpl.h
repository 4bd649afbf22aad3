#pragma once

// FPhysSceneImpl: the Bullet side of FPhysScene, private to the files of this folder. The Bullet world, the records
// of the primitives' bodies in registration order, joints and handles, and the buffers the step and the queries reuse
// so that a steady frame allocates nothing. Each concern has its own source file: PhysShapes (geometry to Bullet
// shapes), PhysBodies (bodies and their state), PhysJoints (ragdolls, joints, physics handles), PhysStep (the step,
// contacts and hits, write-back), PhysQueries (traces, sweeps, overlaps) and PhysMemory (where Bullet allocates).

#include "Components/PrimitiveComponent.h"
#include "PhysicsEngine/Bullet/PhysConversions.h"
#include "PhysicsEngine/PhysScene.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

class UPhysicsHandleComponent;
class UPrimitiveComponent;
class UWorld;
struct FPhysicsBodyRecord;

namespace PhysTuning
{
	/** Bullet's collision margin for boxes, capsules and hulls, in metres. */
	constexpr float ShapeMargin = 0.004f;
	/** The smallest size a shape is built with, in metres. */
	constexpr float MinShapeSize = 0.0005f;
	/** Penetration below this (metres) counts as touching, not as starting inside. */
	constexpr float PenetrationTolerance = 0.0001f;
	/** A contact point closer than this (metres) counts as touching for hits. */
	constexpr float ContactTolerance = 0.001f;
}

/**
 * Fixed-size slots in chunks, reused once freed: the scene's Bullet bodies and small shapes lie together in memory,
 * in the order they were made, as Bullet's loops walk them, rather than among everything else a spawn allocates.
 * Only a new chunk allocates, so a scene that has grown to its size allocates nothing more.
 */
class FPhysSlab
{
public:
	explicit FPhysSlab(size_t InSlotSize) : SlotSize((InSlotSize + 15) & ~size_t(15)) {}
	FPhysSlab(const FPhysSlab&) = delete;
	FPhysSlab& operator=(const FPhysSlab&) = delete;

	size_t GetSlotSize() const { return SlotSize; }
	void* Allocate()
	{
		if (FreeSlot)
		{
			void* Slot = FreeSlot;
			FreeSlot = *static_cast<void**>(Slot);
			return Slot;
		}
		if (Chunks.empty() || UsedInLastChunk == SlotsPerChunk)
		{
			Chunks.push_back(std::unique_ptr<FChunkStorage[]>(new FChunkStorage[(SlotSize * SlotsPerChunk) / sizeof(FChunkStorage)]));
			UsedInLastChunk = 0;
		}
		return reinterpret_cast<unsigned char*>(Chunks.back().get()) + SlotSize * UsedInLastChunk++;
	}
	void Release(void* Slot)
	{
		*static_cast<void**>(Slot) = FreeSlot;
		FreeSlot = Slot;
	}

private:
	static constexpr size_t SlotsPerChunk = 64;
	struct alignas(16) FChunkStorage
	{
		unsigned char Bytes[16];
	};
	const size_t SlotSize;
	std::vector<std::unique_ptr<FChunkStorage[]>> Chunks;
	size_t UsedInLastChunk = 0;
	void* FreeSlot = nullptr;
};

/** Compile-time slot size, for the slabs of one type. */
template <size_t Size>
class TPhysSlab : public FPhysSlab
{
public:
	TPhysSlab() : FPhysSlab(Size) {}
};

using FRigidSlab = TPhysSlab<sizeof(btRigidBody)>;
/** Spheres, boxes and capsules: the shapes most bodies have. */
constexpr size_t SmallShapeSize = std::max({ sizeof(btSphereShape), sizeof(btBoxShape), sizeof(btCapsuleShapeZ) });
using FShapeSlab = TPhysSlab<SmallShapeSize>;

/** Gives a slab's body back to its slab. */
struct FRigidDeleter
{
	FRigidSlab* Slab = nullptr;
	void operator()(btRigidBody* Rigid) const
	{
		Rigid->~btRigidBody();
		Slab->Release(Rigid);
	}
};
using FRigidPtr = std::unique_ptr<btRigidBody, FRigidDeleter>;

/** Gives a slab's shape back to its slab; other shapes are deleted. */
struct FShapeDeleter
{
	FShapeSlab* Slab = nullptr;
	void operator()(btCollisionShape* Shape) const
	{
		if (Slab)
		{
			Shape->~btCollisionShape();
			Slab->Release(Shape);
		}
		else
		{
			delete Shape;
		}
	}
};
using FShapePtr = std::unique_ptr<btCollisionShape, FShapeDeleter>;

struct FPhysicsBody;
/** Gives a body back to the scene's slab of bodies. */
struct FBodyDeleter
{
	void* Slab = nullptr;
	void operator()(FPhysicsBody* Body) const;
};
using FBodyPtr = std::unique_ptr<FPhysicsBody, FBodyDeleter>;

enum class EBodyKind : uint8
{
	Static,
	Kinematic,
	Dynamic
};

/** One Bullet body of a primitive. */
struct FPhysicsBody
{
	FPhysicsBodyRecord* Record = nullptr;
	int32 Index = 0;
	FName BoneName;
	FRigidPtr Rigid;
	btCollisionShape* Shape = nullptr;
	/** The convex parts with their place in the body, for sweeps. */
	TArray<TPair<btConvexShape*, btTransform>> ConvexParts;
	/** A single box at the body's origin: rays meet it exactly, without Bullet's iterative cast. */
	const btBoxShape* RayBox = nullptr;
	/** Rays against this body need Bullet's GJK cast: the default one misses and misplaces hits on polyhedra. */
	bool bGjkRays = false;
	float Mass = 0.f;
	float VolumeCm3 = 0.f;
	/** Forces and torques of the next step, in Bullet units, applied each substep. */
	btVector3 PendingForce = btVector3(0, 0, 0);
	btVector3 PendingTorque = btVector3(0, 0, 0);
	TArray<TPair<btVector3, btVector3>> PendingForcesAtPoint;
	bool bHasPendingForces = false;
	/** A kinematic body moved since the last step moves from this pose over the next step. */
	bool bHasKinematicFrom = false;
	btTransform KinematicFrom;
};

/** A primitive's bodies and the collision settings the filters read. */
struct FPhysicsBodyRecord
{
	UPrimitiveComponent* Component = nullptr;
	/** Registration order; a rebuilt primitive takes a new one. */
	uint64 Serial = 0;
	EBodyKind Kind = EBodyKind::Kinematic;
	ECollisionEnabled::Type Enabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;
	/** Bit per channel this primitive answers with Overlap. */
	uint32 OverlapChannels = 0;
	FVector BuiltScale = FVector::OneVector;
	TArray<FBodyPtr> Bodies;
	TArray<FShapePtr> Shapes;
	TArray<std::unique_ptr<btTriangleMesh>> Meshes;
	/** The pose last given to or taken from the component. */
	FTransform LastWritten;
	/** The root body's pose when LastWritten was taken from it; a body that has not moved since is not written back. */
	btTransform LastWrittenPose;
	bool bLastWrittenPoseValid = false;
	/** True while the record counts in the scene's overlap tallies. */
	bool bCountedForOverlaps = false;
	/** The angular speed limit of the running step, radians per second (0: none), read from the body instance. */
	float MaxAngularSpeed = 0.f;
	/** Whether the primitive wants physics hits, as read in the hit dispatch of that number. */
	bool bNotifiesHits = false;
	uint64 NotifyReadInDispatch = 0;

	// Ragdolls: one body per physics-asset body, joined at the child bones
	bool bRagdoll = false;
	/** The body the component follows, and the skeleton bone of each body. */
	int32 RootBody = 0;
	TArray<int32> BoneIndices;
	/** The root body's bone in the component's space when the ragdoll was built. */
	FTransform RootBoneInComponent;
	TArray<std::unique_ptr<btConeTwistConstraint>> RagdollJoints;

	bool HasQuery() const { return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics; }
	bool HasPhysics() const { return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics; }
	/** Collision switched off: the bodies are kept, out of every pair and query, until it comes back on. */
	bool IsParked() const { return Enabled == ECollisionEnabled::NoCollision; }
	ECollisionResponse PairResponse(const FPhysicsBodyRecord& Other) const
	{
		return FMath::Min(Responses.GetResponse(Other.ObjectType), Other.Responses.GetResponse(ObjectType));
	}
};

/** A joint between two primitives' bodies, kept across rebuilds of either body. */
struct FPhysJointHandle
{
	UPrimitiveComponent* Components[2] = { nullptr, nullptr };
	int32 BodyIndices[2] = { 0, 0 };
	/** The joint frame in each body's space (for the world: in world space), in centimetres. */
	FTransform LocalFrames[2];
	FPhysJointSettings Settings;
	std::unique_ptr<btGeneric6DofSpring2Constraint> Constraint;
	/** True when the constraint's first body is component 2 (component 1 being the world). */
	bool bSwapped = false;
};

/** The changes of a dynamic body's state the scene offers; one path applies them all. */
enum class EBodyChange : uint8
{
	SetLinearVelocity,
	AddLinearVelocity,
	/** Radians per second. */
	SetAngularVelocity,
	AddAngularVelocity,
	Impulse,
	VelocityChange,
	ImpulseAtLocation,
	Force,
	Acceleration,
	ForceAtLocation,
	Torque,
	AngularAcceleration
};

/** One raw query hit before it becomes an FHitResult. */
struct FRawHit
{
	FPhysicsBody* Body = nullptr;
	float Fraction = 1.f;
	btVector3 Point = btVector3(0, 0, 0);
	btVector3 Normal = btVector3(0, 0, 1);
	bool bStartPenetrating = false;
	float PenetrationDepth = 0.f;
	ECollisionResponse Response = ECR_Block;
};

/** The body a Bullet object belongs to, or null for objects the scene does not own. */
inline FPhysicsBody* BodyOf(const btCollisionObject* Object)
{
	return Object ? static_cast<FPhysicsBody*>(Object->getUserPointer()) : nullptr;
}

/** Only physics pairs that block each other and include a dynamic body make contacts. */
struct FPhysPairFilter : public btOverlapFilterCallback
{
	bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override;
};

/** A convex query shape built in place: a sphere, a box or a capsule; none for a line. */
class FPhysQueryShape
{
public:
	explicit FPhysQueryShape(const FCollisionShape& Shape);
	~FPhysQueryShape();
	FPhysQueryShape(const FPhysQueryShape&) = delete;
	FPhysQueryShape& operator=(const FPhysQueryShape&) = delete;
	/** Null for a line. */
	btConvexShape* Get() const { return Shape; }

private:
	union
	{
		btSphereShape Sphere;
		btBoxShape Box;
		btCapsuleShapeZ Capsule;
	};
	btConvexShape* Shape = nullptr;
};

class FPhysSceneImpl
{
public:
	explicit FPhysSceneImpl(UWorld* InWorld);
	~FPhysSceneImpl();
	FPhysSceneImpl(const FPhysSceneImpl&) = delete;
	FPhysSceneImpl& operator=(const FPhysSceneImpl&) = delete;

	UWorld* const World;

	/** Where records, bodies and small shapes live; declared first, so they outlive everything made in them. */
	TPhysSlab<sizeof(FPhysicsBodyRecord)> RecordSlab;
	TPhysSlab<sizeof(FPhysicsBody)> BodySlab;
	FRigidSlab RigidSlab;
	mutable FShapeSlab ShapeSlab;
	FPhysicsBodyRecord* MakeRecord();
	void FreeRecord(FPhysicsBodyRecord* Record);
	/** The emptied arrays of freed records and bodies, for the next ones: a body rebuilt every frame allocates
	 *  nothing. */
	TArray<TArray<FBodyPtr>> SpareBodyArrays;
	TArray<TArray<FShapePtr>> SpareShapeArrays;
	TArray<TArray<TPair<btConvexShape*, btTransform>>> SpareConvexParts;
	FBodyPtr MakeBody();
	FRigidPtr MakeRigid(const btRigidBody::btRigidBodyConstructionInfo& Info);
	/** A sphere, box or capsule in the shape slab. */
	template <typename ShapeType, typename... ArgTypes>
	FShapePtr MakeSmallShape(ArgTypes&&... Args) const
	{
		static_assert(sizeof(ShapeType) <= SmallShapeSize && alignof(ShapeType) <= 16, "a small shape");
		return FShapePtr(new (ShapeSlab.Allocate()) ShapeType(std::forward<ArgTypes>(Args)...), FShapeDeleter{ &ShapeSlab });
	}

	// Bullet
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{ &Configuration };
	btDbvtBroadphase Broadphase;
	btSequentialImpulseConstraintSolver Solver;
	btDiscreteDynamicsWorld DynamicsWorld{ &Dispatcher, &Broadphase, &Solver, &Configuration };
	FPhysPairFilter PairFilter;

	// Records
	/** Records in registration order. */
	TArray<FPhysicsBodyRecord*> Records;
	/** The dynamic ones, in registration order: what the step writes back and limits. */
	TArray<FPhysicsBodyRecord*> DynamicRecords;
	uint64 NextSerial = 1;
	/** The profile registry's generation the records' collision settings were read at. */
	uint32 ProfileGeneration = 0;
	/** Per channel: query records of that object type, and query records that answer it with Overlap. */
	int32 QueryRecordsOfType[32] = {};
	int32 OverlapAnswersTo[32] = {};
	/** Bit per channel with at least one query record of that object type. */
	uint32 QueryTypesPresent = 0;

	// Bodies (PhysBodies.cpp)
	void AddPrimitive(UPrimitiveComponent* Component);
	void RemovePrimitive(UPrimitiveComponent* Component);
	/** Rebuilds the bodies, keeping a dynamic body's velocity when it stays dynamic. */
	void RecreatePrimitive(UPrimitiveComponent* Component);
	void MovePrimitive(UPrimitiveComponent* Component, ETeleportType Teleport);
	void CollisionChanged(UPrimitiveComponent* Component);
	/** Whether the record's bodies may be kept while its collision is off: neither simulated nor jointed. */
	bool CanPark(const FPhysicsBodyRecord& Record) const;
	/** Collision switched off or back on for a record that keeps its bodies. */
	void SwitchParked(FPhysicsBodyRecord& Record);
	/** The body of that index, the first for an unknown index, or null without bodies. */
	FPhysicsBody* FindBody(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	/** Applies one change to each dynamic body the index names (-1: all of the primitive's) and wakes it. */
	void ChangeBodies(UPrimitiveComponent* Component, int32 BodyIndex, EBodyChange Change, const FVector& Value, const FVector& Location = FVector::ZeroVector);
	FVector GetLinearVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	FVector GetAngularVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	void UpdateBodySettings(UPrimitiveComponent* Component);
	float GetMass(const UPrimitiveComponent* Component) const;
	void Wake(UPrimitiveComponent* Component, int32 BodyIndex);
	void Sleep(UPrimitiveComponent* Component, int32 BodyIndex);
	bool IsAwake(const UPrimitiveComponent* Component, int32 BodyIndex) const;
	int32 FindBodyIndex(const UPrimitiveComponent* Component, FName BoneName) const;
	bool GetBroadphaseBounds(const UPrimitiveComponent* Component, FBox& OutBounds) const;
	bool GetBodyTransform(const UPrimitiveComponent* Component, int32 BodyIndex, FTransform& OutTransform) const;
	float ComputeMass(const UPrimitiveComponent* Component, const FPhysicsBody& Body) const;
	/** Friction, restitution and, for dynamic bodies, mass, damping, gravity and the angular limit. */
	void ApplyBodySettings(FPhysicsBodyRecord& Record, FPhysicsBody& Body);
	static EBodyKind KindFor(const UPrimitiveComponent* Component);
	/** Reads mode, object type and responses, keeping the overlap tallies current. */
	void ReadCollision(FPhysicsBodyRecord& Record);
	/** Adds a query record to the overlap tallies (Sign 1) or takes it out (-1). */
	void TallyOverlaps(FPhysicsBodyRecord& Record, int32 Sign);
	/** False when no primitive of the scene could make an overlap pair with the record. */
	bool CanOverlapAnything(const FPhysicsBodyRecord& Record) const;
	void AddBodyToWorld(FPhysicsBodyRecord& Record, FPhysicsBody& Body);
	/**
	 * What the filters read from Bullet's own objects, so they decide most candidates without the records: the
	 * proxy of each body carries, as group, its object type's bit when it answers queries, and as mask its Overlap
	 * channels (for overlap queries; the pair filter decides contacts, so Bullet's own use of them does not apply);
	 * the body's user indices carry its Block channels, its object type with the dynamic and physics flags, and its
	 * owner (for the pair filter).
	 */
	static int32 QueryGroupOf(const FPhysicsBodyRecord& Record);
	static int32 QueryMaskOf(const FPhysicsBodyRecord& Record);
	static void WriteFilterWords(const FPhysicsBodyRecord& Record, btCollisionObject& Object);

	// Shapes (PhysShapes.cpp)
	/** Builds a body's shape from scaled geometry; false when nothing usable remains. */
	bool BuildShape(FPhysicsBodyRecord& Record, FPhysicsBody& Body, const FKAggregateGeom& Geom, bool bAllowTriangles) const;

	// Ragdolls, joints and handles (PhysJoints.cpp)
	/** One dynamic body per physics-asset body with cone-twist joints; false (nothing built) without usable bodies. */
	bool AddRagdoll(FPhysicsBodyRecord& Record);
	/** Moves every body of a ragdoll with its component, keeping their poses relative to it. */
	void MoveRagdoll(FPhysicsBodyRecord& Record, const FTransform& NewComponentTransform);
	void RemoveRagdollJoints(FPhysicsBodyRecord& Record);
	btRigidBody* JointBody(const FPhysJointHandle& Joint, int32 Side) const;
	void DestroyConstraint(FPhysJointHandle& Joint);
	/** Joints of the primitive whose constraint is missing get it back once both bodies exist. */
	void RebuildJointsOf(const UPrimitiveComponent* Component);
	/** Takes the constraints of the primitive's joints down; they come back when it has bodies again. */
	void DetachJointsOf(const UPrimitiveComponent* Component);
	float EffectiveMass(const FPhysJointHandle& Joint) const;
	void BuildConstraint(FPhysJointHandle& Joint);
	void ApplyJointSettings(FPhysJointHandle& Joint);
	FPhysJointHandle* CreateJoint(UPrimitiveComponent* Component1, int32 BodyIndex1, UPrimitiveComponent* Component2, int32 BodyIndex2, const FTransform& JointFrame, const FPhysJointSettings& Settings);
	void UpdateJoint(FPhysJointHandle& Joint, const FPhysJointSettings& Settings);
	void DestroyJoint(FPhysJointHandle* Joint);
	/** Drives a grabbed body toward its handle for one substep. */
	void ApplyHandle(UPhysicsHandleComponent* Handle, float SubstepTime, float RemainingTime);
	TArray<UPhysicsHandleComponent*> Handles;
	TArray<FPhysJointHandle*> Joints;

	// The step (PhysStep.cpp)
	void Step(float DeltaSeconds);
	void DispatchHits();
	uint64 HashState() const;
	/** Re-reads every primitive's collision when the profile registry changed since the last step. */
	void RefreshProfiles();
	void UpdateGravity();
	void ApplyPendingForces();
	void ClearPendingForces();
	void ClampAngularVelocities();
	void GatherContacts();
	void WriteBack();

	/** The gravity last given to the bodies, m/s². */
	float AppliedGravityZ = -9.8f;
	/** Kinematic bodies moved since the last step, and dynamic ones with forces for it. */
	TArray<FPhysicsBody*> KinematicMoves;
	/** Where the moved kinematic bodies end the step, gathered when it starts. */
	TArray<btTransform> KinematicTargets;
	TArray<FPhysicsBody*> ForcedBodies;

	/** The contacts of a pair of bodies over the step: the first one gathered, the impulses of all. */
	struct FContactTouch
	{
		/** The earlier-registered body first; null once either left the scene. */
		FPhysicsBody* Bodies[2] = { nullptr, nullptr };
		/** Summed normal impulse, N·s. */
		float Impulse = 0.f;
		/** First contact: normal on body 1 toward body 0, and the points on each body. */
		btVector3 Normal;
		btVector3 Points[2];
	};
	TArray<FContactTouch> Touches;
	/** Where this step's touch of a pair is: open addressing on the two bodies, slots of older steps count as free. */
	struct FTouchSlot
	{
		const FPhysicsBody* Bodies[2] = { nullptr, nullptr };
		int32 Touch = INDEX_NONE;
		uint64 Step = 0;
	};
	TArray<FTouchSlot> TouchSlots;
	/** Steps run so far; tags the touch slots. */
	uint64 StepCount = 0;
	/** The touch of a pair in this step, made when it has none yet. */
	FContactTouch& FindOrAddTouch(FPhysicsBody* First, FPhysicsBody* Second, bool& bOutAdded);

	/** A physics hit as dispatched: the body, the other side, what it received, and its place in dispatch order. */
	struct FHitEvent
	{
		UPrimitiveComponent* Component = nullptr;
		UPrimitiveComponent* Other = nullptr;
		FVector NormalImpulse;
		FHitResult Hit;
		uint64 Order[4] = { 0, 0, 0, 0 };
	};
	TArray<FHitEvent> HitEvents;
	TArray<int32> HitOrder;
	uint64 DispatchCount = 0;

	/** A component's new pose after the step, and for ragdolls its bones' poses. */
	struct FWriteBack
	{
		UPrimitiveComponent* Component = nullptr;
		FTransform Transform;
		int32 FirstBone = 0;
		int32 NumBones = 0;
	};
	TArray<FWriteBack> WriteBacks;
	TArray<TPair<int32, FTransform>> WriteBackBones;

	// Queries (PhysQueries.cpp)
	bool Trace(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, bool bMulti, TArray<FHitResult>& OutHits) const;
	bool Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, TArray<FOverlapResult>& OutOverlaps) const;
	void SweepComponent(const UPrimitiveComponent* Component, const FVector& Delta, TArray<FHitResult>& OutHits, const TArray<FOverlapInfo>* CurrentOverlaps) const;
	void FindComponentOverlaps(const UPrimitiveComponent* Component, TArray<FOverlapInfo>& OutOverlaps) const;
	bool IsEncroaching(const FKAggregateGeom& ScaledGeom, const FTransform& Pose, ECollisionChannel ObjectType, const FCollisionResponseContainer& Responses, const AActor* IgnoreActor) const;

	/** The geometry a primitive's bodies are built from, and the shapes of one body, reused by each build. */
	mutable FKAggregateGeom ScratchGeom;
	mutable TArray<TPair<btCollisionShape*, btTransform>> ScratchParts;

	/** Buffers the queries reuse, so a query allocates nothing once they have grown. Queries never nest. */
	mutable TArray<FRawHit> ScratchStart;
	mutable TArray<FRawHit> ScratchCast;
	mutable TArray<FRawHit> ScratchRaw;
	mutable TArray<FHitResult> ScratchHits;
};

inline void FBodyDeleter::operator()(FPhysicsBody* Body) const
{
	Body->~FPhysicsBody();
	static_cast<TPhysSlab<sizeof(FPhysicsBody)>*>(Slab)->Release(Body);
}
