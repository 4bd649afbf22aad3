#include "PhysicsEngine/PhysScene.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogPhysScene, Log, All);

namespace
{
	// Units at the boundary: centimetres outside, metres inside.
	constexpr float CmToM = 0.01f;
	constexpr float MToCm = 100.f;
	/** Torque: kg·cm²/s² to kg·m²/s². */
	constexpr float TorqueCmToM = 0.0001f;
	/** The longest simulated time one frame steps. */
	constexpr float MaxStepSeconds = 1.f / 30.f;
	/** Bullet's collision margin for boxes, capsules and hulls, in metres. */
	constexpr float ShapeMargin = 0.004f;
	/** The smallest size a shape is built with, in metres. */
	constexpr float MinShapeSize = 0.0005f;
	/** Penetration below this (metres) counts as touching, not as starting inside. */
	constexpr float PenetrationTolerance = 0.0001f;
	/** A contact point closer than this (metres) counts as touching for hits. */
	constexpr float ContactTolerance = 0.001f;

	float GSubstepRate = 120.f;

	btVector3 ToBtPosition(const FVector& V) { return btVector3(V.X * CmToM, V.Y * CmToM, V.Z * CmToM); }
	btVector3 ToBtVector(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
	FVector FromBtPosition(const btVector3& V) { return FVector(float(V.x()) * MToCm, float(V.y()) * MToCm, float(V.z()) * MToCm); }
	FVector FromBtVector(const btVector3& V) { return FVector(float(V.x()), float(V.y()), float(V.z())); }
	btQuaternion ToBt(const FQuat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
	FQuat FromBt(const btQuaternion& Q) { return FQuat(float(Q.x()), float(Q.y()), float(Q.z()), float(Q.w())); }
	btTransform ToBt(const FTransform& T)
	{
		FQuat Rotation = T.GetRotation();
		Rotation.Normalize();
		return btTransform(ToBt(Rotation), ToBtPosition(T.GetTranslation()));
	}
	/** A body pose as a component transform with the given scale. */
	FTransform FromBt(const btTransform& T, const FVector& Scale)
	{
		return FTransform(FromBt(T.getRotation()), FromBtPosition(T.getOrigin()), Scale);
	}

	btTransform LerpTransform(const btTransform& A, const btTransform& B, float Alpha)
	{
		btTransform Result;
		Result.setOrigin(A.getOrigin().lerp(B.getOrigin(), Alpha));
		Result.setRotation(A.getRotation().slerp(B.getRotation(), Alpha));
		return Result;
	}

	/** Bullet's damping keeps (1 - d) of the velocity per second; the engine's divides by (1 + c·dt). */
	float ToBulletDamping(float EngineDamping)
	{
		return FMath::Clamp(1.f - std::exp(-FMath::Max(0.f, EngineDamping)), 0.f, 1.f);
	}

	/** Volume of a convex hull's points in cubic centimetres. */
	float ConvexVolume(const TArray<FVector>& Points)
	{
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
		Hull.compute(Coordinates.data(), sizeof(float) * 3, Points.Num(), 0.f, 0.f);
		double Volume = 0.0;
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
		return static_cast<float>(std::abs(Volume));
	}

	uint64 HashMix(uint64 Hash, const void* Data, size_t Size)
	{
		const uint8* Bytes = static_cast<const uint8*>(Data);
		for (size_t Index = 0; Index < Size; ++Index)
		{
			Hash = (Hash ^ Bytes[Index]) * 1099511628211ull;
		}
		return Hash;
	}

	uint64 HashFloat(uint64 Hash, btScalar Value)
	{
		float AsFloat = static_cast<float>(Value);
		return HashMix(Hash, &AsFloat, sizeof(AsFloat));
	}

	enum class EBodyKind : uint8
	{
		Static,
		Kinematic,
		Dynamic
	};
}

/** One Bullet body of a primitive. */
struct FPhysicsBody
{
	FPhysicsBodyRecord* Record = nullptr;
	int32 Index = 0;
	FName BoneName;
	std::unique_ptr<btRigidBody> Rigid;
	btCollisionShape* Shape = nullptr;
	/** The convex parts with their place in the body, for sweeps. */
	TArray<TPair<btConvexShape*, btTransform>> ConvexParts;
	float Mass = 0.f;
	float VolumeCm3 = 0.f;
	/** Forces and torques of the next step, in Bullet units, applied each substep. */
	btVector3 PendingForce = btVector3(0, 0, 0);
	btVector3 PendingTorque = btVector3(0, 0, 0);
	TArray<TPair<btVector3, btVector3>> PendingForcesAtPoint;
	/** A kinematic body moved since the last step moves from this pose over the next step. */
	bool bHasKinematicFrom = false;
	btTransform KinematicFrom;
};

/** A primitive's bodies and the collision settings the filters read. */
struct FPhysicsBodyRecord
{
	UPrimitiveComponent* Component = nullptr;
	uint64 Serial = 0;
	EBodyKind Kind = EBodyKind::Kinematic;
	ECollisionEnabled::Type Enabled = ECollisionEnabled::NoCollision;
	ECollisionChannel ObjectType = ECC_WorldStatic;
	FCollisionResponseContainer Responses;
	FVector BuiltScale = FVector::OneVector;
	TArray<std::unique_ptr<FPhysicsBody>> Bodies;
	TArray<std::unique_ptr<btCollisionShape>> Shapes;
	TArray<std::unique_ptr<btTriangleMesh>> Meshes;
	FTransform LastWritten;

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

namespace
{
	FPhysicsBody* BodyOf(const btCollisionObject* Object)
	{
		return Object ? static_cast<FPhysicsBody*>(Object->getUserPointer()) : nullptr;
	}

	/** Only physics pairs that block each other and include a dynamic body make contacts. */
	struct FPairFilter : public btOverlapFilterCallback
	{
		bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override
		{
			const FPhysicsBody* Body0 = BodyOf(static_cast<const btCollisionObject*>(Proxy0->m_clientObject));
			const FPhysicsBody* Body1 = BodyOf(static_cast<const btCollisionObject*>(Proxy1->m_clientObject));
			if (!Body0 || !Body1 || Body0->Record == Body1->Record)
			{
				return false;
			}
			const FPhysicsBodyRecord& Record0 = *Body0->Record;
			const FPhysicsBodyRecord& Record1 = *Body1->Record;
			if (Record0.Kind != EBodyKind::Dynamic && Record1.Kind != EBodyKind::Dynamic)
			{
				return false;
			}
			if (!Record0.HasPhysics() || !Record1.HasPhysics() || Record0.PairResponse(Record1) != ECR_Block)
			{
				return false;
			}
			// A kinematic primitive hanging below a simulating one of the same actor follows it, it does not push it.
			const UPrimitiveComponent* Component0 = Record0.Component;
			const UPrimitiveComponent* Component1 = Record1.Component;
			if (Component0->GetOwner() == Component1->GetOwner() && (Component0->IsAttachedTo(Component1) || Component1->IsAttachedTo(Component0)))
			{
				return false;
			}
			return true;
		}
	};

	/** One raw hit before it becomes an FHitResult. */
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

	void KeepEarliest(TArray<FRawHit>& Hits, const FRawHit& Hit)
	{
		for (FRawHit& Existing : Hits)
		{
			if (Existing.Body == Hit.Body)
			{
				if (Hit.Fraction < Existing.Fraction)
				{
					Existing = Hit;
				}
				return;
			}
		}
		Hits.Add(Hit);
	}

	/** Decides a query's answer to each body it meets: a view of a callable that lives as long as the query. */
	class FResponseFunction
	{
	public:
		template <typename CallableType>
		explicit FResponseFunction(const CallableType& Callable)
			: Invoke([](const void* Context, const FPhysicsBody& Body) { return (*static_cast<const CallableType*>(Context))(Body); })
			, Context(&Callable)
		{
		}
		ECollisionResponse operator()(const FPhysicsBody& Body) const { return Invoke(Context, Body); }

	private:
		ECollisionResponse (*Invoke)(const void*, const FPhysicsBody&);
		const void* Context;
	};

	struct FRayCallback : public btCollisionWorld::RayResultCallback
	{
		const FResponseFunction& Respond;
		btVector3 From;
		btVector3 To;
		TArray<FRawHit>& Hits;

		FRayCallback(const FResponseFunction& InRespond, const btVector3& InFrom, const btVector3& InTo, TArray<FRawHit>& OutHits) : Respond(InRespond), From(InFrom), To(InTo), Hits(OutHits)
		{
			Hits.Reset();
			// The default cast loses short rays near large boxes; GJK keeps them.
			m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FPhysicsBody* Body = BodyOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			return Body && Respond(*Body) != ECR_Ignore;
		}

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			FPhysicsBody* Body = BodyOf(Result.m_collisionObject);
			if (!Body)
			{
				return m_closestHitFraction;
			}
			FRawHit Hit;
			Hit.Body = Body;
			Hit.Fraction = float(Result.m_hitFraction);
			Hit.Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			Hit.Point = From.lerp(To, Result.m_hitFraction);
			Hit.Response = Respond(*Body);
			KeepEarliest(Hits, Hit);
			// Nothing beyond a block is reported, so the cast need not look past it.
			if (Hit.Response == ECR_Block)
			{
				m_closestHitFraction = Result.m_hitFraction;
			}
			return m_closestHitFraction;
		}
	};

	struct FSweepCallback : public btCollisionWorld::ConvexResultCallback
	{
		const FResponseFunction& Respond;
		TArray<FRawHit>& Hits;

		FSweepCallback(const FResponseFunction& InRespond, TArray<FRawHit>& OutHits) : Respond(InRespond), Hits(OutHits) { Hits.Reset(); }

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FPhysicsBody* Body = BodyOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			return Body && Respond(*Body) != ECR_Ignore;
		}

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			FPhysicsBody* Body = BodyOf(Result.m_hitCollisionObject);
			if (!Body)
			{
				return m_closestHitFraction;
			}
			FRawHit Hit;
			Hit.Body = Body;
			Hit.Fraction = float(Result.m_hitFraction);
			Hit.Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_hitCollisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			Hit.Point = Result.m_hitPointLocal;
			Hit.Response = Respond(*Body);
			KeepEarliest(Hits, Hit);
			if (Hit.Response == ECR_Block)
			{
				m_closestHitFraction = Result.m_hitFraction;
			}
			return m_closestHitFraction;
		}
	};

	/** Collects what a query object penetrates or touches, per body, with the way out for the query object. */
	struct FContactCallback : public btCollisionWorld::ContactResultCallback
	{
		const FResponseFunction& Respond;
		const btCollisionObject* QueryObject;
		/** Touching counts when true; otherwise only penetration deeper than the tolerance. */
		bool bCountTouching = true;
		TArray<FRawHit>& Hits;

		FContactCallback(const FResponseFunction& InRespond, const btCollisionObject* InQueryObject, TArray<FRawHit>& OutHits) : Respond(InRespond), QueryObject(InQueryObject), Hits(OutHits) { Hits.Reset(); }

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Body = BodyOf(Object);
			return Object != QueryObject && Body && Respond(*Body) != ECR_Ignore;
		}

		btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int, const btCollisionObjectWrapper* Wrap1, int, int) override
		{
			const float Distance = float(Point.getDistance());
			if (bCountTouching ? Distance > 0.f : Distance > -PenetrationTolerance)
			{
				return 0;
			}
			const bool bQueryIsFirst = Wrap0->getCollisionObject() == QueryObject;
			const btCollisionObject* Other = bQueryIsFirst ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject();
			FPhysicsBody* Body = BodyOf(Other);
			if (!Body)
			{
				return 0;
			}
			FRawHit Hit;
			Hit.Body = Body;
			Hit.Fraction = 0.f;
			Hit.bStartPenetrating = true;
			Hit.PenetrationDepth = FMath::Max(0.f, -Distance);
			// The manifold normal points from the second object toward the first.
			Hit.Normal = bQueryIsFirst ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;
			Hit.Point = bQueryIsFirst ? Point.m_positionWorldOnB : Point.m_positionWorldOnA;
			Hit.Response = Respond(*Body);
			for (FRawHit& Existing : Hits)
			{
				if (Existing.Body == Body)
				{
					if (Hit.PenetrationDepth > Existing.PenetrationDepth)
					{
						Existing = Hit;
					}
					return 0;
				}
			}
			Hits.Add(Hit);
			return 0;
		}
	};

	bool RawHitLess(const FRawHit& A, const FRawHit& B)
	{
		if (A.Fraction != B.Fraction)
		{
			return A.Fraction < B.Fraction;
		}
		if (A.Body->Record->Serial != B.Body->Record->Serial)
		{
			return A.Body->Record->Serial < B.Body->Record->Serial;
		}
		return A.Body->Index < B.Body->Index;
	}

	/** A stable sort of the few hits of one query that allocates nothing. */
	void SortHits(TArray<FRawHit>& Hits)
	{
		for (int32 Index = 1; Index < Hits.Num(); ++Index)
		{
			for (int32 Slot = Index; Slot > 0 && RawHitLess(Hits[Slot], Hits[Slot - 1]); --Slot)
			{
				Hits.Swap(Slot, Slot - 1);
			}
		}
	}

	/** The query's shape in Bullet terms, held in place so that queries do not allocate. */
	struct FQueryShape
	{
		std::optional<btSphereShape> Sphere;
		std::optional<btBoxShape> Box;
		std::optional<btCapsuleShapeZ> Capsule;

		/** The shape built; null for a line. */
		btConvexShape* Get()
		{
			return Sphere ? static_cast<btConvexShape*>(&*Sphere) : Box ? static_cast<btConvexShape*>(&*Box) : Capsule ? static_cast<btConvexShape*>(&*Capsule) : nullptr;
		}
	};

	/** Builds the query's shape into Out; nothing for a line. */
	void MakeQueryShape(const FCollisionShape& Shape, FQueryShape& Out)
	{
		if (Shape.IsNearlyZero())
		{
			return;
		}
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Sphere:
			Out.Sphere.emplace(FMath::Max(Shape.GetSphereRadius() * CmToM, MinShapeSize));
			break;
		case ECollisionShape::Box:
		{
			const FVector Half = Shape.GetBox() * CmToM;
			Out.Box.emplace(btVector3(FMath::Max(Half.X, MinShapeSize), FMath::Max(Half.Y, MinShapeSize), FMath::Max(Half.Z, MinShapeSize)));
			Out.Box->setMargin(FMath::Min(ShapeMargin, 0.2f * FMath::Max(FMath::Min3(Half.X, Half.Y, Half.Z), MinShapeSize)));
			break;
		}
		case ECollisionShape::Capsule:
		{
			const float Radius = FMath::Max(Shape.GetCapsuleRadius() * CmToM, MinShapeSize);
			Out.Capsule.emplace(Radius, 2.f * Shape.GetCapsuleAxisHalfLength() * CmToM);
			break;
		}
		case ECollisionShape::Line:
		default:
			break;
		}
	}
}

struct FPhysScene::FImpl
{
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{ &Configuration };
	btDbvtBroadphase Broadphase;
	btSequentialImpulseConstraintSolver Solver;
	btDiscreteDynamicsWorld DynamicsWorld{ &Dispatcher, &Broadphase, &Solver, &Configuration };
	FPairFilter PairFilter;

	/** Records in registration order. */
	TArray<FPhysicsBodyRecord*> Records;
	uint64 NextSerial = 1;

	int32 DeferDepth = 0;
	TArray<UPrimitiveComponent*> PendingOverlapUpdates;
	/** The list the outermost flush walks, kept to reuse its memory. */
	TArray<UPrimitiveComponent*> FlushBuffer;
	int32 FlushDepth = 0;

	TArray<UPhysicsHandleComponent*> Handles;
	TArray<FPhysJointHandle*> Joints;
	/** The profile registry's generation the records' collision settings were read at. */
	uint32 ProfileGeneration = 0;

	/** Contacts of the running step, per pair of bodies. */
	struct FStepContact
	{
		FPhysicsBody* Bodies[2] = { nullptr, nullptr };
		/** Summed normal impulse, N·s. */
		float Impulse = 0.f;
		/** First contact: normal on body 1 toward body 0, and the points on each body. */
		btVector3 Normal;
		btVector3 Points[2];
	};
	TArray<FStepContact> StepContacts;

	/** A kinematic body moved since the last step: it travels from where it was to To over the step. */
	struct FKinematicMove
	{
		FPhysicsBody* Body;
		btTransform To;
	};
	TArray<FKinematicMove> KinematicMoves;

	/** A component's new pose after the step, and for ragdolls its bones' poses. */
	struct FWriteBack
	{
		UPrimitiveComponent* Component;
		FTransform Transform;
		TArray<TPair<int32, FTransform>> Bones;
	};
	TArray<FWriteBack> WriteBacks;

	/** The hit lists of component moves, by nesting level; a deque keeps the outer lists in place as it grows. */
	std::deque<TArray<FHitResult>> SweepHitLists;
	int32 SweepHitDepth = 0;

	/** Buffers the queries reuse, so a query allocates nothing once they have grown. Queries never nest. */
	mutable TArray<FRawHit> ScratchStart;
	mutable TArray<FRawHit> ScratchCast;
	mutable TArray<FRawHit> ScratchRaw;
	mutable TArray<FHitResult> ScratchHits;

	FImpl()
	{
		ProfileGeneration = UCollisionProfile::Get()->GetGeneration();
		DynamicsWorld.getPairCache()->setOverlapFilterCallback(&PairFilter);
		// Static and kinematic boxes are refreshed when their primitives move; the step refreshes the active ones.
		DynamicsWorld.setForceUpdateAllAabbs(false);
		DynamicsWorld.setGravity(btVector3(0, 0, -9.8f));
		DynamicsWorld.getSolverInfo().m_numIterations = 10;
		// Results must not depend on anything but the inputs.
		DynamicsWorld.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
	}

	~FImpl()
	{
		for (FPhysJointHandle* Joint : Joints)
		{
			if (Joint->Constraint)
			{
				DynamicsWorld.removeConstraint(Joint->Constraint.get());
			}
			delete Joint;
		}
		for (FPhysicsBodyRecord* Record : Records)
		{
			for (std::unique_ptr<btConeTwistConstraint>& Joint : Record->RagdollJoints)
			{
				DynamicsWorld.removeConstraint(Joint.get());
			}
			Record->RagdollJoints.Reset();
			for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
			{
				DynamicsWorld.removeRigidBody(Body->Rigid.get());
			}
			if (Record->Component && Record->Component->PhysicsRecord == Record)
			{
				Record->Component->PhysicsRecord = nullptr;
			}
			delete Record;
		}
	}

	FPhysicsBody* FindBody(const UPrimitiveComponent* Component, int32 BodyIndex) const
	{
		FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
		if (!Record || Record->Bodies.Num() == 0)
		{
			return nullptr;
		}
		return Record->Bodies.IsValidIndex(BodyIndex) ? Record->Bodies[BodyIndex].get() : Record->Bodies[0].get();
	}

	template <typename FunctionType>
	void ForEachBody(UPrimitiveComponent* Component, int32 BodyIndex, FunctionType Function)
	{
		FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
		if (!Record)
		{
			return;
		}
		for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			if (BodyIndex < 0 || Body->Index == BodyIndex || Record->Bodies.Num() == 1)
			{
				Function(*Body);
			}
		}
	}

	/** Builds a body's shape from scaled geometry; false when nothing usable remains. */
	bool BuildShape(FPhysicsBodyRecord& Record, FPhysicsBody& Body, const FKAggregateGeom& Geom, bool bAllowTriangles)
	{
		TArray<TPair<btCollisionShape*, btTransform>> Parts;
		float Volume = 0.f;
		auto Keep = [&Record](std::unique_ptr<btCollisionShape> Shape) {
			btCollisionShape* Raw = Shape.get();
			Record.Shapes.Add(std::move(Shape));
			return Raw;
		};
		for (const FKSphereElem& Sphere : Geom.SphereElems)
		{
			const float Radius = FMath::Max(Sphere.Radius * CmToM, MinShapeSize);
			btCollisionShape* Shape = Keep(std::make_unique<btSphereShape>(Radius));
			Parts.Add({ Shape, btTransform(btQuaternion::getIdentity(), ToBtPosition(Sphere.Center)) });
			Volume += 4.f / 3.f * PI * FMath::Pow(Sphere.Radius, 3.f);
		}
		for (const FKBoxElem& Box : Geom.BoxElems)
		{
			const btVector3 Half(FMath::Max(0.5f * Box.X * CmToM, MinShapeSize), FMath::Max(0.5f * Box.Y * CmToM, MinShapeSize), FMath::Max(0.5f * Box.Z * CmToM, MinShapeSize));
			auto BoxShape = std::make_unique<btBoxShape>(Half);
			BoxShape->setMargin(FMath::Min(ShapeMargin, 0.2f * FMath::Min3(float(Half.x()), float(Half.y()), float(Half.z()))));
			btCollisionShape* Shape = Keep(std::move(BoxShape));
			Parts.Add({ Shape, btTransform(ToBt(Box.Rotation.Quaternion()), ToBtPosition(Box.Center)) });
			Volume += Box.X * Box.Y * Box.Z;
		}
		for (const FKSphylElem& Sphyl : Geom.SphylElems)
		{
			const float Radius = FMath::Max(Sphyl.Radius * CmToM, MinShapeSize);
			btCollisionShape* Shape = Keep(std::make_unique<btCapsuleShapeZ>(Radius, FMath::Max(0.f, Sphyl.Length) * CmToM));
			Parts.Add({ Shape, btTransform(ToBt(Sphyl.Rotation.Quaternion()), ToBtPosition(Sphyl.Center)) });
			Volume += PI * Sphyl.Radius * Sphyl.Radius * FMath::Max(0.f, Sphyl.Length) + 4.f / 3.f * PI * FMath::Pow(Sphyl.Radius, 3.f);
		}
		for (const FKConvexElem& Convex : Geom.ConvexElems)
		{
			if (Convex.VertexData.Num() == 0)
			{
				continue;
			}
			auto Hull = std::make_unique<btConvexHullShape>();
			for (const FVector& Point : Convex.VertexData)
			{
				Hull->addPoint(ToBtPosition(Point), false);
			}
			Hull->recalcLocalAabb();
			Hull->setMargin(0.001f);
			btCollisionShape* Shape = Keep(std::move(Hull));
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
				auto Shape = std::make_unique<btBvhTriangleMeshShape>(Mesh.get(), true);
				Shape->setMargin(0.001f);
				Record.Meshes.Add(std::move(Mesh));
				Parts.Add({ Keep(std::move(Shape)), btTransform::getIdentity() });
			}
		}
		if (Parts.Num() == 0)
		{
			return false;
		}
		for (const TPair<btCollisionShape*, btTransform>& Part : Parts)
		{
			if (Part.Key->isConvex())
			{
				Body.ConvexParts.Add({ static_cast<btConvexShape*>(Part.Key), Part.Value });
			}
		}
		const bool bSingleAtOrigin = Parts.Num() == 1 && Parts[0].Value.getOrigin().fuzzyZero() && Parts[0].Value.getRotation() == btQuaternion::getIdentity();
		if (bSingleAtOrigin)
		{
			Body.Shape = Parts[0].Key;
		}
		else
		{
			auto Compound = std::make_unique<btCompoundShape>(false, Parts.Num());
			for (const TPair<btCollisionShape*, btTransform>& Part : Parts)
			{
				Compound->addChildShape(Part.Value, Part.Key);
			}
			Body.Shape = Keep(std::move(Compound));
		}
		Body.VolumeCm3 = Volume;
		return true;
	}

	float ComputeMass(const UPrimitiveComponent* Component, const FPhysicsBody& Body) const
	{
		const FBodyInstance& Instance = Component->BodyInstance;
		float Mass = 0.f;
		if (Instance.bOverrideMass)
		{
			Mass = Instance.MassInKgOverride;
		}
		else if (Component->GetBodyAssetMassInKg() > 0.f)
		{
			Mass = Component->GetBodyAssetMassInKg();
		}
		else
		{
			Mass = FMath::Pow(Body.VolumeCm3 * 0.001f, 0.75f);
		}
		return FMath::Max(Mass * Instance.MassScale, 0.001f);
	}

	void ApplyBodySettings(FPhysicsBodyRecord& Record, FPhysicsBody& Body)
	{
		const UPrimitiveComponent* Component = Record.Component;
		const FBodyInstance& Instance = Component->BodyInstance;
		btRigidBody& Rigid = *Body.Rigid;
		float Friction = 0.7f;
		float Restitution = 0.3f;
		Component->GetBodyMaterial(Friction, Restitution);
		Rigid.setFriction(Friction);
		Rigid.setRestitution(Restitution);
		if (Record.Kind != EBodyKind::Dynamic)
		{
			return;
		}
		// Ragdoll bodies keep the masses of their asset bodies.
		if (!Record.bRagdoll)
		{
			Body.Mass = ComputeMass(Component, Body);
			btVector3 Inertia(0, 0, 0);
			Body.Shape->calculateLocalInertia(Body.Mass, Inertia);
			Rigid.setMassProps(Body.Mass, Inertia);
			Rigid.updateInertiaTensor();
		}
		Rigid.setDamping(ToBulletDamping(Instance.LinearDamping), ToBulletDamping(Instance.AngularDamping));
		if (Instance.bEnableGravity)
		{
			Rigid.setFlags(Rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
			Rigid.setGravity(DynamicsWorld.getGravity());
		}
		else
		{
			Rigid.setFlags(Rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
			Rigid.setGravity(btVector3(0, 0, 0));
		}
	}

	static EBodyKind KindFor(const UPrimitiveComponent* Component)
	{
		if (Component->BodyInstance.bSimulatePhysics && Component->IsPhysicsCollisionEnabled() && Component->Mobility != EComponentMobility::Static)
		{
			return EBodyKind::Dynamic;
		}
		return Component->Mobility == EComponentMobility::Static ? EBodyKind::Static : EBodyKind::Kinematic;
	}

	void ReadCollision(FPhysicsBodyRecord& Record) const
	{
		const UPrimitiveComponent* Component = Record.Component;
		Record.Enabled = Component->GetCollisionEnabled();
		Record.ObjectType = Component->GetCollisionObjectType();
		Record.Responses = Component->GetCollisionResponseToChannels();
	}

	void Add(UPrimitiveComponent* Component)
	{
		if (Component->PhysicsRecord || !Component->IsRegistered() || !Component->IsCollisionEnabled())
		{
			return;
		}
		const FTransform ComponentTransform = Component->GetComponentTransform();
		FKAggregateGeom Geom;
		Component->GetScaledBodyGeometry(Geom, ComponentTransform.GetScale3D());
		if (Geom.IsEmpty())
		{
			return;
		}
		auto Record = std::make_unique<FPhysicsBodyRecord>();
		Record->Component = Component;
		Record->Serial = NextSerial++;
		Record->Kind = KindFor(Component);
		Record->BuiltScale = ComponentTransform.GetScale3D();
		Record->LastWritten = ComponentTransform;
		ReadCollision(*Record);
		// A body without simple shapes cannot move dynamically.
		if (Record->Kind == EBodyKind::Dynamic && Geom.GetElementCount() == 0)
		{
			UE_LOG(LogPhysScene, Warning, TEXT("%s has only triangle-mesh collision and cannot simulate; it stays kinematic"), *Component->GetName());
			Record->Kind = EBodyKind::Kinematic;
		}

		if (Record->Kind == EBodyKind::Dynamic && AddRagdoll(*Record))
		{
			Component->PhysicsRecord = Record.get();
			Records.Add(Record.release());
			RebuildJointsOf(Component);
			return;
		}
		auto Body = std::make_unique<FPhysicsBody>();
		Body->Record = Record.get();
		Body->Index = 0;
		if (!BuildShape(*Record, *Body, Geom, Record->Kind != EBodyKind::Dynamic))
		{
			return;
		}
		btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, Body->Shape, btVector3(0, 0, 0));
		Body->Rigid = std::make_unique<btRigidBody>(Info);
		btRigidBody& Rigid = *Body->Rigid;
		Rigid.setUserPointer(Body.get());
		Rigid.setWorldTransform(ToBt(ComponentTransform));
		Rigid.setInterpolationWorldTransform(Rigid.getWorldTransform());
		switch (Record->Kind)
		{
		case EBodyKind::Static:
			Rigid.setCollisionFlags(Rigid.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
			break;
		case EBodyKind::Kinematic:
			Rigid.setCollisionFlags(Rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
			Rigid.setActivationState(DISABLE_DEACTIVATION);
			break;
		case EBodyKind::Dynamic:
			break;
		}
		ApplyBodySettings(*Record, *Body);
		DynamicsWorld.addRigidBody(&Rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
		if (Record->Kind == EBodyKind::Dynamic)
		{
			Rigid.activate(true);
		}
		Record->Bodies.Add(std::move(Body));

		Component->PhysicsRecord = Record.get();
		Records.Add(Record.release());
		RebuildJointsOf(Component);
	}

	/** A simulating skeletal mesh with a physics asset: one dynamic body per asset body, cone-twist joints between
	 *  them. False (nothing built) without an asset or without usable bodies. */
	bool AddRagdoll(FPhysicsBodyRecord& Record)
	{
		USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Record.Component);
		const UPhysicsAsset* Asset = Mesh ? Mesh->GetPhysicsAsset() : nullptr;
		if (!Asset || Asset->Bodies.Num() == 0)
		{
			return false;
		}
		const FTransform ComponentTransform = Mesh->GetComponentTransform();
		int32 RootBone = INDEX_NONE;
		for (const FPhysicsAssetBody& AssetBody : Asset->Bodies)
		{
			const int32 BoneIndex = Mesh->GetBoneIndex(AssetBody.BoneName);
			if (BoneIndex == INDEX_NONE)
			{
				continue;
			}
			auto Body = std::make_unique<FPhysicsBody>();
			Body->Record = &Record;
			Body->Index = Record.Bodies.Num();
			Body->BoneName = AssetBody.BoneName;
			FKAggregateGeom Scaled;
			UPrimitiveComponent::ScaleGeometry(AssetBody.Geom, ComponentTransform.GetScale3D(), Scaled);
			if (!BuildShape(Record, *Body, Scaled, false))
			{
				continue;
			}
			const FBodyInstance& Instance = Mesh->BodyInstance;
			Body->Mass = FMath::Max((AssetBody.Mass > 0.f ? AssetBody.Mass : FMath::Pow(Body->VolumeCm3 * 0.001f, 0.75f)) * Instance.MassScale, 0.001f);
			btVector3 Inertia(0, 0, 0);
			Body->Shape->calculateLocalInertia(Body->Mass, Inertia);
			btRigidBody::btRigidBodyConstructionInfo Info(Body->Mass, nullptr, Body->Shape, Inertia);
			Body->Rigid = std::make_unique<btRigidBody>(Info);
			btRigidBody& Rigid = *Body->Rigid;
			Rigid.setUserPointer(Body.get());
			FTransform BonePose = Mesh->GetBoneTransform(BoneIndex);
			Rigid.setWorldTransform(ToBt(BonePose));
			Rigid.setInterpolationWorldTransform(Rigid.getWorldTransform());
			float Friction = 0.7f;
			float Restitution = 0.3f;
			Mesh->GetBodyMaterial(Friction, Restitution);
			Rigid.setFriction(Friction);
			Rigid.setRestitution(Restitution);
			Rigid.setDamping(ToBulletDamping(Instance.LinearDamping), ToBulletDamping(Instance.AngularDamping));
			if (!Instance.bEnableGravity)
			{
				Rigid.setFlags(Rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
				Rigid.setGravity(btVector3(0, 0, 0));
			}
			DynamicsWorld.addRigidBody(&Rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
			Rigid.activate(true);
			if (RootBone == INDEX_NONE || BoneIndex < RootBone)
			{
				RootBone = BoneIndex;
				Record.RootBody = Body->Index;
			}
			Record.BoneIndices.Add(BoneIndex);
			Record.Bodies.Add(std::move(Body));
		}
		if (Record.Bodies.Num() == 0)
		{
			Record.Shapes.Reset();
			return false;
		}
		Record.bRagdoll = true;
		FTransform RootPose = Mesh->GetBoneTransform(RootBone).GetRelativeTransform(ComponentTransform);
		RootPose.SetScale3D(FVector::OneVector);
		Record.RootBoneInComponent = RootPose;
		for (const FPhysicsAssetJoint& AssetJoint : Asset->Joints)
		{
			FPhysicsBody* Parent = nullptr;
			FPhysicsBody* Child = nullptr;
			for (std::unique_ptr<FPhysicsBody>& Body : Record.Bodies)
			{
				Parent = Body->BoneName == AssetJoint.ParentBone ? Body.get() : Parent;
				Child = Body->BoneName == AssetJoint.ChildBone ? Body.get() : Child;
			}
			if (!Parent || !Child || Parent == Child)
			{
				continue;
			}
			// The joint sits at the child bone, its twist along the bone's X axis.
			const btTransform Pivot = Child->Rigid->getWorldTransform();
			const btTransform InParent = Parent->Rigid->getWorldTransform().inverse() * Pivot;
			auto Joint = std::make_unique<btConeTwistConstraint>(*Parent->Rigid, *Child->Rigid, InParent, btTransform::getIdentity());
			const auto Span = [](float Degrees) { return FMath::Max(FMath::DegreesToRadians(Degrees), 0.001f); };
			Joint->setLimit(Span(AssetJoint.Swing1LimitDegrees), Span(AssetJoint.Swing2LimitDegrees), Span(AssetJoint.TwistLimitDegrees));
			DynamicsWorld.addConstraint(Joint.get(), true);
			Record.RagdollJoints.Add(std::move(Joint));
		}
		return true;
	}

	/** Moves every body of a ragdoll with its component, keeping their poses relative to it. */
	void MoveRagdoll(FPhysicsBodyRecord& Record, const FTransform& NewComponentTransform)
	{
		FTransform Old = Record.LastWritten;
		Old.SetScale3D(FVector::OneVector);
		FTransform New = NewComponentTransform;
		New.SetScale3D(FVector::OneVector);
		for (std::unique_ptr<FPhysicsBody>& Body : Record.Bodies)
		{
			const FTransform World = FromBt(Body->Rigid->getWorldTransform(), FVector::OneVector);
			const btTransform Moved = ToBt(World.GetRelativeTransform(Old) * New);
			Body->Rigid->setWorldTransform(Moved);
			Body->Rigid->setInterpolationWorldTransform(Moved);
			Body->Rigid->activate(true);
			DynamicsWorld.updateSingleAabb(Body->Rigid.get());
		}
	}

	void Remove(UPrimitiveComponent* Component)
	{
		FPhysicsBodyRecord* Record = Component->PhysicsRecord;
		if (!Record)
		{
			return;
		}
		for (FPhysJointHandle* Joint : Joints)
		{
			if (Joint->Components[0] == Component || Joint->Components[1] == Component)
			{
				DestroyConstraint(*Joint);
			}
		}
		for (std::unique_ptr<btConeTwistConstraint>& Joint : Record->RagdollJoints)
		{
			DynamicsWorld.removeConstraint(Joint.get());
		}
		Record->RagdollJoints.Reset();
		for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			DynamicsWorld.removeRigidBody(Body->Rigid.get());
		}
		Records.Remove(Record);
		// A flush may be walking the pending list: blank the entry rather than shifting the rest.
		for (UPrimitiveComponent*& Pending : PendingOverlapUpdates)
		{
			if (Pending == Component)
			{
				Pending = nullptr;
			}
		}
		for (FStepContact& Contact : StepContacts)
		{
			if (Contact.Bodies[0]->Record == Record || Contact.Bodies[1]->Record == Record)
			{
				Contact.Bodies[0] = Contact.Bodies[1] = nullptr;
			}
		}
		StepContacts.RemoveAll([](const FStepContact& Contact) { return Contact.Bodies[0] == nullptr; });
		Component->PhysicsRecord = nullptr;
		delete Record;
	}

	// Joints

	btRigidBody* JointBody(const FPhysJointHandle& Joint, int32 Side) const
	{
		const FPhysicsBody* Body = FindBody(Joint.Components[Side], Joint.BodyIndices[Side]);
		return Body ? Body->Rigid.get() : nullptr;
	}

	void DestroyConstraint(FPhysJointHandle& Joint)
	{
		if (Joint.Constraint)
		{
			DynamicsWorld.removeConstraint(Joint.Constraint.get());
			Joint.Constraint.reset();
		}
	}

	void RebuildJointsOf(const UPrimitiveComponent* Component)
	{
		for (FPhysJointHandle* Joint : Joints)
		{
			if (!Joint->Constraint && (Joint->Components[0] == Component || Joint->Components[1] == Component))
			{
				BuildConstraint(*Joint);
			}
		}
	}

	float EffectiveMass(const FPhysJointHandle& Joint) const
	{
		float InverseSum = 0.f;
		for (int32 Side = 0; Side < 2; ++Side)
		{
			const FPhysicsBody* Body = FindBody(Joint.Components[Side], Joint.BodyIndices[Side]);
			if (Body && Body->Record->Kind == EBodyKind::Dynamic && Body->Mass > 0.f)
			{
				InverseSum += 1.f / Body->Mass;
			}
		}
		return InverseSum > 0.f ? 1.f / InverseSum : 1.f;
	}

	void BuildConstraint(FPhysJointHandle& Joint)
	{
		DestroyConstraint(Joint);
		btRigidBody* Bodies[2] = { JointBody(Joint, 0), JointBody(Joint, 1) };
		const bool bSideMissing[2] = { Joint.Components[0] && !Bodies[0], Joint.Components[1] && !Bodies[1] };
		if (bSideMissing[0] || bSideMissing[1] || (!Bodies[0] && !Bodies[1]))
		{
			return;
		}
		const btTransform Frame0 = ToBt(Joint.LocalFrames[0]);
		const btTransform Frame1 = ToBt(Joint.LocalFrames[1]);
		Joint.bSwapped = !Bodies[0];
		if (Bodies[0] && Bodies[1])
		{
			Joint.Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*Bodies[0], *Bodies[1], Frame0, Frame1, RO_XYZ);
		}
		else if (Bodies[0])
		{
			Joint.Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*Bodies[0], btTypedConstraint::getFixedBody(), Frame0, Frame1, RO_XYZ);
		}
		else
		{
			Joint.Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*Bodies[1], btTypedConstraint::getFixedBody(), Frame1, Frame0, RO_XYZ);
		}
		ApplyJointSettings(Joint);
		DynamicsWorld.addConstraint(Joint.Constraint.get(), Joint.Settings.bDisableCollision);
		for (btRigidBody* Body : Bodies)
		{
			if (Body)
			{
				Body->activate(true);
			}
		}
	}

	void ApplyJointSettings(FPhysJointHandle& Joint)
	{
		btGeneric6DofSpring2Constraint& Constraint = *Joint.Constraint;
		const FPhysJointSettings& Settings = Joint.Settings;
		const float Mass = EffectiveMass(Joint);
		const float Limit = Settings.LinearLimit * CmToM;
		btVector3 LinearLower;
		btVector3 LinearUpper;
		btVector3 AngularLower;
		btVector3 AngularUpper;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			// Free axes have a lower limit above the upper one; a limit of 0 means none.
			const uint8 Motion = Settings.LinearMotion[Axis] == 1 && Limit <= 0.f ? 0 : Settings.LinearMotion[Axis];
			LinearLower[Axis] = Motion == 2 ? 0.f : Motion == 1 ? -Limit : 1.f;
			LinearUpper[Axis] = Motion == 2 ? 0.f : Motion == 1 ? Limit : -1.f;
			const float AngularLimit = FMath::DegreesToRadians(Settings.AngularLimitDegrees[Axis]);
			const uint8 AngularMotion = Settings.AngularMotion[Axis] == 1 && AngularLimit <= 0.f ? 0 : Settings.AngularMotion[Axis];
			AngularLower[Axis] = AngularMotion == 2 ? 0.f : AngularMotion == 1 ? -AngularLimit : 1.f;
			AngularUpper[Axis] = AngularMotion == 2 ? 0.f : AngularMotion == 1 ? AngularLimit : -1.f;
		}
		Constraint.setLinearLowerLimit(LinearLower);
		Constraint.setLinearUpperLimit(LinearUpper);
		Constraint.setAngularLowerLimit(AngularLower);
		Constraint.setAngularUpperLimit(AngularUpper);

		// Targets are frame 1 relative to frame 2; the constraint measures its second frame in its first.
		const float Sign = Joint.bSwapped ? 1.f : -1.f;
		const btVector3 PositionTarget = ToBtPosition(Settings.LinearPositionTarget) * Sign;
		const btVector3 VelocityTarget = ToBtPosition(Settings.LinearVelocityTarget) * Sign;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const bool bSpring = Settings.bLinearPositionDrive[Axis] && Settings.LinearStiffness > 0.f;
			Constraint.enableSpring(Axis, bSpring);
			Constraint.setStiffness(Axis, bSpring ? Settings.LinearStiffness * Mass : 0.f);
			Constraint.setDamping(Axis, bSpring ? Settings.LinearDamping * Mass : 0.f);
			Constraint.setEquilibriumPoint(Axis, PositionTarget[Axis]);
			const bool bMotor = Settings.bLinearVelocityDrive[Axis];
			Constraint.enableMotor(Axis, bMotor);
			Constraint.setTargetVelocity(Axis, VelocityTarget[Axis]);
			const float MotorForce = Settings.LinearForceLimit > 0.f ? Settings.LinearForceLimit * CmToM : FMath::Max(Settings.LinearDamping, 1.f) * Mass;
			Constraint.setMaxMotorForce(Axis, MotorForce);
		}
		const FQuat Target = Joint.bSwapped ? Settings.AngularOrientationTarget : Settings.AngularOrientationTarget.Inverse();
		btScalar Yaw = 0;
		btScalar Pitch = 0;
		btScalar Roll = 0;
		btMatrix3x3(ToBt(Target.GetNormalized())).getEulerZYX(Yaw, Pitch, Roll);
		const btVector3 Euler(Roll, Pitch, Yaw);
		const FVector AngularVelocity = Settings.AngularVelocityTarget * (PI / 180.f) * Sign;
		// Angular drives act on the inertia of a body of that mass with a radius of about 10 cm.
		const float Inertia = Mass * 0.01f;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const int32 Index = 3 + Axis;
			const bool bSpring = Settings.bAngularOrientationDrive[Axis] && Settings.AngularStiffness > 0.f;
			Constraint.enableSpring(Index, bSpring);
			Constraint.setStiffness(Index, bSpring ? Settings.AngularStiffness * Inertia : 0.f);
			Constraint.setDamping(Index, bSpring ? Settings.AngularDamping * Inertia : 0.f);
			Constraint.setEquilibriumPoint(Index, Euler[Axis]);
			Constraint.enableMotor(Index, Settings.bAngularVelocityDrive[Axis]);
			const float AxisVelocity = Axis == 0 ? AngularVelocity.X : Axis == 1 ? AngularVelocity.Y : AngularVelocity.Z;
			Constraint.setTargetVelocity(Index, AxisVelocity);
			const float MotorTorque = Settings.AngularForceLimit > 0.f ? Settings.AngularForceLimit * TorqueCmToM : FMath::Max(Settings.AngularDamping, 1.f) * Inertia;
			Constraint.setMaxMotorForce(Index, MotorTorque);
		}
	}
};

// FPhysQueryFilter

FPhysQueryFilter FPhysQueryFilter::ByChannel(ECollisionChannel InChannel, const FCollisionQueryParams& InParams, const FCollisionResponseParams& InResponse)
{
	FPhysQueryFilter Filter;
	Filter.Kind = EKind::Channel;
	Filter.Channel = InChannel;
	Filter.ResponseToObjectTypes = InResponse.CollisionResponse;
	Filter.Params = &InParams;
	return Filter;
}

FPhysQueryFilter FPhysQueryFilter::ByObjectTypes(const FCollisionObjectQueryParams& InObjectTypes, const FCollisionQueryParams& InParams)
{
	FPhysQueryFilter Filter;
	Filter.Kind = EKind::ObjectTypes;
	Filter.ObjectTypes = InObjectTypes.GetQueryBitfield();
	Filter.Params = &InParams;
	return Filter;
}

ECollisionResponse FPhysQueryFilter::ResponseTo(ECollisionChannel OtherObjectType, const FCollisionResponseContainer& OtherResponses, ECollisionEnabled::Type OtherEnabled) const
{
	if (OtherEnabled != ECollisionEnabled::QueryOnly && OtherEnabled != ECollisionEnabled::QueryAndPhysics)
	{
		return ECR_Ignore;
	}
	if (Kind == EKind::ObjectTypes)
	{
		return (ObjectTypes & FCollisionObjectQueryParams::GetCollisionChannelBit(OtherObjectType)) != 0 ? ECR_Block : ECR_Ignore;
	}
	return FMath::Min(OtherResponses.GetResponse(Channel), ResponseToObjectTypes.GetResponse(OtherObjectType));
}

// FPhysScene

FPhysScene::FPhysScene(UWorld* InWorld)
	: Impl(std::make_unique<FImpl>())
	, World(InWorld)
{
}

FPhysScene::~FPhysScene() = default;

void FPhysScene::SetSubstepRate(float StepsPerSecond)
{
	GSubstepRate = StepsPerSecond > 0.f ? StepsPerSecond : 120.f;
}

float FPhysScene::GetSubstepRate()
{
	return GSubstepRate;
}

// Bodies

void FPhysScene::AddPrimitive(UPrimitiveComponent* Component)
{
	if (Component)
	{
		Impl->Add(Component);
	}
}

void FPhysScene::RemovePrimitive(UPrimitiveComponent* Component)
{
	if (Component)
	{
		Impl->Remove(Component);
	}
}

void FPhysScene::RecreatePrimitive(UPrimitiveComponent* Component)
{
	if (!Component)
	{
		return;
	}
	FPhysicsBody* Old = Impl->FindBody(Component, 0);
	const bool bWasDynamic = Old && Old->Record->Kind == EBodyKind::Dynamic;
	const btVector3 LinearVelocity = Old ? Old->Rigid->getLinearVelocity() : btVector3(0, 0, 0);
	const btVector3 AngularVelocity = Old ? Old->Rigid->getAngularVelocity() : btVector3(0, 0, 0);
	Impl->Remove(Component);
	Impl->Add(Component);
	FPhysicsBody* New = Impl->FindBody(Component, 0);
	if (bWasDynamic && New && New->Record->Kind == EBodyKind::Dynamic)
	{
		New->Rigid->setLinearVelocity(LinearVelocity);
		New->Rigid->setAngularVelocity(AngularVelocity);
	}
}

void FPhysScene::OnPrimitiveMoved(UPrimitiveComponent* Component, ETeleportType Teleport)
{
	FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return;
	}
	const FTransform ComponentTransform = Component->GetComponentTransform();
	if (!ComponentTransform.GetScale3D().Equals(Record->BuiltScale, 1.e-5f))
	{
		RecreatePrimitive(Component);
		return;
	}
	if (Record->bRagdoll)
	{
		Impl->MoveRagdoll(*Record, ComponentTransform);
		Record->LastWritten = ComponentTransform;
		return;
	}
	const btTransform Pose = ToBt(ComponentTransform);
	Record->LastWritten = ComponentTransform;
	for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
	{
		btRigidBody& Rigid = *Body->Rigid;
		switch (Record->Kind)
		{
		case EBodyKind::Kinematic:
			if (Teleport == ETeleportType::None && World && World->HasBegunPlay())
			{
				if (!Body->bHasKinematicFrom)
				{
					Body->bHasKinematicFrom = true;
					Body->KinematicFrom = Rigid.getWorldTransform();
				}
			}
			else
			{
				Body->bHasKinematicFrom = false;
				Rigid.setInterpolationWorldTransform(Pose);
			}
			Rigid.setWorldTransform(Pose);
			break;
		case EBodyKind::Dynamic:
			Rigid.setWorldTransform(Pose);
			Rigid.setInterpolationWorldTransform(Pose);
			if (Teleport == ETeleportType::ResetPhysics)
			{
				Rigid.setLinearVelocity(btVector3(0, 0, 0));
				Rigid.setAngularVelocity(btVector3(0, 0, 0));
			}
			Rigid.activate(true);
			break;
		case EBodyKind::Static:
			Rigid.setWorldTransform(Pose);
			Rigid.setInterpolationWorldTransform(Pose);
			break;
		}
		Impl->DynamicsWorld.updateSingleAabb(&Rigid);
	}
}

void FPhysScene::OnPrimitiveCollisionChanged(UPrimitiveComponent* Component)
{
	if (!Component)
	{
		return;
	}
	FPhysicsBodyRecord* Record = Component->PhysicsRecord;
	const ECollisionEnabled::Type Enabled = Component->GetCollisionEnabled();
	if (!Record)
	{
		if (Enabled != ECollisionEnabled::NoCollision)
		{
			Impl->Add(Component);
		}
		return;
	}
	if (Enabled != Record->Enabled || FImpl::KindFor(Component) != Record->Kind)
	{
		RecreatePrimitive(Component);
		return;
	}
	const ECollisionChannel OldType = Record->ObjectType;
	const FCollisionResponseContainer OldResponses = Record->Responses;
	Impl->ReadCollision(*Record);
	if (OldType != Record->ObjectType || OldResponses != Record->Responses)
	{
		// Pairs were filtered with the old settings: filter them again.
		for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			Impl->DynamicsWorld.refreshBroadphaseProxy(Body->Rigid.get());
		}
	}
}

bool FPhysScene::IsSimulating(const UPrimitiveComponent* Component) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	return Record && Record->Kind == EBodyKind::Dynamic;
}

int32 FPhysScene::GetNumPrimitives() const
{
	return Impl->Records.Num();
}

// Body state

void FPhysScene::SetLinearVelocity(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Velocity, bool bAddToCurrent)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		const btVector3 New = ToBtPosition(Velocity);
		Body.Rigid->setLinearVelocity(bAddToCurrent ? Body.Rigid->getLinearVelocity() + New : New);
		Body.Rigid->activate(true);
	});
}

FVector FPhysScene::GetLinearVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	const FPhysicsBody* Body = Impl->FindBody(Component, BodyIndex);
	return Body && Body->Record->Kind == EBodyKind::Dynamic ? FromBtPosition(Body->Rigid->getLinearVelocity()) : FVector::ZeroVector;
}

void FPhysScene::SetAngularVelocity(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& AngularVelocity, bool bAddToCurrent)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		const btVector3 New = ToBtVector(AngularVelocity);
		Body.Rigid->setAngularVelocity(bAddToCurrent ? Body.Rigid->getAngularVelocity() + New : New);
		Body.Rigid->activate(true);
	});
}

FVector FPhysScene::GetAngularVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	const FPhysicsBody* Body = Impl->FindBody(Component, BodyIndex);
	return Body && Body->Record->Kind == EBodyKind::Dynamic ? FromBtVector(Body->Rigid->getAngularVelocity()) : FVector::ZeroVector;
}

void FPhysScene::AddImpulse(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Impulse, bool bVelChange)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		const btVector3 J = ToBtPosition(Impulse);
		if (bVelChange)
		{
			Body.Rigid->setLinearVelocity(Body.Rigid->getLinearVelocity() + J);
		}
		else
		{
			Body.Rigid->applyCentralImpulse(J);
		}
		Body.Rigid->activate(true);
	});
}

void FPhysScene::AddImpulseAtLocation(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Impulse, const FVector& Location)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		const btVector3 Offset = ToBtPosition(Location) - Body.Rigid->getCenterOfMassPosition();
		Body.Rigid->applyImpulse(ToBtPosition(Impulse), Offset);
		Body.Rigid->activate(true);
	});
}

void FPhysScene::AddForce(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Force, bool bAccelChange)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		Body.PendingForce += ToBtPosition(Force) * (bAccelChange ? Body.Mass : 1.f);
		Body.Rigid->activate(true);
	});
}

void FPhysScene::AddForceAtLocation(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Force, const FVector& Location)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		Body.PendingForcesAtPoint.Add({ ToBtPosition(Force), ToBtPosition(Location) });
		Body.Rigid->activate(true);
	});
}

void FPhysScene::AddTorque(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Torque, bool bAccelChange)
{
	Impl->ForEachBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		if (Body.Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		btVector3 T = ToBtVector(Torque) * TorqueCmToM;
		if (bAccelChange)
		{
			// An angular acceleration: scale by the inertia about each local axis.
			const btVector3 Local = T * Body.Rigid->getWorldTransform().getBasis();
			const btVector3 Inertia = Body.Rigid->getLocalInertia();
			T = Body.Rigid->getWorldTransform().getBasis() * btVector3(Local.x() * Inertia.x(), Local.y() * Inertia.y(), Local.z() * Inertia.z()) / TorqueCmToM * CmToM * CmToM;
		}
		Body.PendingTorque += T;
		Body.Rigid->activate(true);
	});
}

void FPhysScene::UpdateBodySettings(UPrimitiveComponent* Component)
{
	FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return;
	}
	for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
	{
		Impl->ApplyBodySettings(*Record, *Body);
	}
}

float FPhysScene::GetMass(const UPrimitiveComponent* Component) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return 0.f;
	}
	float Mass = 0.f;
	for (const std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
	{
		Mass += Record->Kind == EBodyKind::Dynamic ? Body->Mass : Impl->ComputeMass(Component, *Body);
	}
	return Mass;
}

void FPhysScene::Wake(UPrimitiveComponent* Component, int32 BodyIndex)
{
	Impl->ForEachBody(Component, BodyIndex, [](FPhysicsBody& Body) {
		if (Body.Record->Kind == EBodyKind::Dynamic)
		{
			Body.Rigid->activate(true);
		}
	});
}

void FPhysScene::Sleep(UPrimitiveComponent* Component, int32 BodyIndex)
{
	Impl->ForEachBody(Component, BodyIndex, [](FPhysicsBody& Body) {
		if (Body.Record->Kind == EBodyKind::Dynamic)
		{
			Body.Rigid->setLinearVelocity(btVector3(0, 0, 0));
			Body.Rigid->setAngularVelocity(btVector3(0, 0, 0));
			Body.Rigid->setActivationState(ISLAND_SLEEPING);
		}
	});
}

bool FPhysScene::IsAwake(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	const FPhysicsBody* Body = Impl->FindBody(Component, BodyIndex);
	return Body && Body->Record->Kind == EBodyKind::Dynamic && Body->Rigid->isActive();
}

int32 FPhysScene::FindBodyIndex(const UPrimitiveComponent* Component, FName BoneName) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record || !Record->bRagdoll)
	{
		return 0;
	}
	if (!BoneName.IsNone())
	{
		for (const std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			if (Body->BoneName == BoneName)
			{
				return Body->Index;
			}
		}
	}
	return Record->RootBody;
}

bool FPhysScene::GetBroadphaseBounds(const UPrimitiveComponent* Component, FBox& OutBounds) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record || Record->Bodies.Num() == 0)
	{
		return false;
	}
	OutBounds = FBox(ForceInit);
	for (const std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
	{
		btVector3 Min;
		btVector3 Max;
		Body->Rigid->getAabb(Min, Max);
		OutBounds += FBox(FromBtPosition(Min), FromBtPosition(Max));
	}
	return true;
}

int32 FPhysScene::GetNumBodies(const UPrimitiveComponent* Component) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	return Record ? Record->Bodies.Num() : 0;
}

bool FPhysScene::GetBodyTransform(const UPrimitiveComponent* Component, int32 BodyIndex, FTransform& OutTransform) const
{
	const FPhysicsBody* Body = Impl->FindBody(Component, BodyIndex);
	if (!Body)
	{
		return false;
	}
	OutTransform = FromBt(Body->Rigid->getWorldTransform(), FVector::OneVector);
	return true;
}

// The step

void FPhysScene::Tick(float DeltaSeconds)
{
	if (DeltaSeconds <= 0.f)
	{
		return;
	}
	FImpl& S = *Impl;
	// A configuration installed while the world lives: every primitive reads its profile again.
	if (S.ProfileGeneration != UCollisionProfile::Get()->GetGeneration())
	{
		S.ProfileGeneration = UCollisionProfile::Get()->GetGeneration();
		const TArray<FPhysicsBodyRecord*> Records = S.Records;
		for (FPhysicsBodyRecord* Record : Records)
		{
			OnPrimitiveCollisionChanged(Record->Component);
		}
	}
	const float StepTime = FMath::Min(DeltaSeconds, MaxStepSeconds);
	const int32 Substeps = FMath::Max(1, FMath::CeilToInt(StepTime * GSubstepRate - 1.e-4f));
	const float SubstepTime = StepTime / float(Substeps);
	S.DynamicsWorld.setGravity(btVector3(0, 0, (World ? World->GetGravityZ() : -980.f) * CmToM));
	for (FPhysicsBodyRecord* Record : S.Records)
	{
		if (Record->Kind == EBodyKind::Dynamic)
		{
			for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
			{
				if (!(Body->Rigid->getFlags() & BT_DISABLE_WORLD_GRAVITY))
				{
					Body->Rigid->setGravity(S.DynamicsWorld.getGravity());
				}
			}
		}
	}

	// Kinematic bodies moved since the last step travel from where they were to where they are now.
	TArray<FImpl::FKinematicMove>& KinematicMoves = S.KinematicMoves;
	KinematicMoves.Reset();
	for (FPhysicsBodyRecord* Record : S.Records)
	{
		for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			if (Body->bHasKinematicFrom)
			{
				KinematicMoves.Add({ Body.get(), Body->Rigid->getWorldTransform() });
			}
		}
	}

	S.StepContacts.Reset();
	for (int32 Substep = 0; Substep < Substeps; ++Substep)
	{
		const float Alpha0 = float(Substep) / float(Substeps);
		const float Alpha1 = float(Substep + 1) / float(Substeps);
		for (const FImpl::FKinematicMove& Move : KinematicMoves)
		{
			Move.Body->Rigid->setInterpolationWorldTransform(LerpTransform(Move.Body->KinematicFrom, Move.To, Alpha0));
			Move.Body->Rigid->setWorldTransform(Substep + 1 == Substeps ? Move.To : LerpTransform(Move.Body->KinematicFrom, Move.To, Alpha1));
		}
		for (UPhysicsHandleComponent* Handle : S.Handles)
		{
			ApplyHandle(Handle, SubstepTime, SubstepTime * float(Substeps - Substep));
		}
		for (FPhysicsBodyRecord* Record : S.Records)
		{
			if (Record->Kind != EBodyKind::Dynamic)
			{
				continue;
			}
			for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
			{
				if (!Body->PendingForce.fuzzyZero())
				{
					Body->Rigid->applyCentralForce(Body->PendingForce);
				}
				if (!Body->PendingTorque.fuzzyZero())
				{
					Body->Rigid->applyTorque(Body->PendingTorque);
				}
				for (const TPair<btVector3, btVector3>& Force : Body->PendingForcesAtPoint)
				{
					Body->Rigid->applyForce(Force.Key, Force.Value - Body->Rigid->getCenterOfMassPosition());
				}
			}
		}
		S.DynamicsWorld.stepSimulation(SubstepTime, 0, SubstepTime);
		ClampAngularVelocities();
		GatherContacts();
	}
	for (const FImpl::FKinematicMove& Move : KinematicMoves)
	{
		Move.Body->bHasKinematicFrom = false;
		Move.Body->Rigid->setInterpolationWorldTransform(Move.To);
	}
	for (FPhysicsBodyRecord* Record : S.Records)
	{
		for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			Body->PendingForce.setZero();
			Body->PendingTorque.setZero();
			Body->PendingForcesAtPoint.Reset();
		}
	}

	// Write-back: components follow their dynamic bodies; overlaps update once all have moved.
	using FWriteBack = FImpl::FWriteBack;
	TArray<FWriteBack>& WriteBacks = S.WriteBacks;
	WriteBacks.Reset();
	for (FPhysicsBodyRecord* Record : S.Records)
	{
		if (Record->Kind != EBodyKind::Dynamic || Record->Bodies.Num() == 0)
		{
			continue;
		}
		if (Record->bRagdoll)
		{
			FWriteBack WriteBack;
			WriteBack.Component = Record->Component;
			const FTransform Root = FromBt(Record->Bodies[Record->RootBody]->Rigid->getWorldTransform(), FVector::OneVector);
			WriteBack.Transform = Record->RootBoneInComponent.Inverse() * Root;
			WriteBack.Transform.SetScale3D(Record->BuiltScale);
			for (int32 Index = 0; Index < Record->Bodies.Num(); ++Index)
			{
				WriteBack.Bones.Add({ Record->BoneIndices[Index], FromBt(Record->Bodies[Index]->Rigid->getWorldTransform(), Record->BuiltScale) });
			}
			Record->LastWritten = WriteBack.Transform;
			WriteBacks.Add(WriteBack);
			continue;
		}
		const FTransform Pose = FromBt(Record->Bodies[0]->Rigid->getWorldTransform(), Record->BuiltScale);
		if (Pose.GetTranslation() == Record->LastWritten.GetTranslation() && Pose.GetRotation() == Record->LastWritten.GetRotation())
		{
			continue;
		}
		Record->LastWritten = Pose;
		WriteBacks.Add({ Record->Component, Pose, {} });
	}
	BeginDeferOverlaps();
	for (const FWriteBack& WriteBack : WriteBacks)
	{
		if (!IsValid(WriteBack.Component) || !WriteBack.Component->PhysicsRecord)
		{
			continue;
		}
		WriteBack.Component->SetWorldTransformFromPhysics(WriteBack.Transform);
		if (USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(WriteBack.Component))
		{
			for (const TPair<int32, FTransform>& Bone : WriteBack.Bones)
			{
				Mesh->SetBoneWorldTransform(Bone.Key, Bone.Value);
			}
		}
	}
	EndDeferOverlaps();

	DispatchContactHits();
}

void FPhysScene::ClampAngularVelocities()
{
	for (FPhysicsBodyRecord* Record : Impl->Records)
	{
		if (Record->Kind != EBodyKind::Dynamic)
		{
			continue;
		}
		const float MaxRadians = FMath::DegreesToRadians(Record->Component->BodyInstance.MaxAngularVelocity);
		if (MaxRadians <= 0.f)
		{
			continue;
		}
		for (std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			const btVector3 Angular = Body->Rigid->getAngularVelocity();
			const float Speed = float(Angular.length());
			if (Speed > MaxRadians)
			{
				Body->Rigid->setAngularVelocity(Angular * (MaxRadians / Speed));
			}
		}
	}
}

void FPhysScene::GatherContacts()
{
	FImpl& S = *Impl;
	const int32 NumManifolds = S.Dispatcher.getNumManifolds();
	for (int32 ManifoldIndex = 0; ManifoldIndex < NumManifolds; ++ManifoldIndex)
	{
		const btPersistentManifold* Manifold = S.Dispatcher.getManifoldByIndexInternal(ManifoldIndex);
		FPhysicsBody* Body0 = BodyOf(Manifold->getBody0());
		FPhysicsBody* Body1 = BodyOf(Manifold->getBody1());
		if (!Body0 || !Body1)
		{
			continue;
		}
		float Impulse = 0.f;
		int32 FirstPoint = INDEX_NONE;
		for (int32 PointIndex = 0; PointIndex < Manifold->getNumContacts(); ++PointIndex)
		{
			const btManifoldPoint& Point = Manifold->getContactPoint(PointIndex);
			if (Point.getDistance() <= ContactTolerance || Point.getAppliedImpulse() > 0.f)
			{
				Impulse += float(Point.getAppliedImpulse());
				if (FirstPoint == INDEX_NONE)
				{
					FirstPoint = PointIndex;
				}
			}
		}
		if (FirstPoint == INDEX_NONE)
		{
			continue;
		}
		// Pairs are kept with the earlier-registered body first.
		const bool bSwap = Body1->Record->Serial < Body0->Record->Serial || (Body1->Record == Body0->Record && Body1->Index < Body0->Index);
		FPhysicsBody* First = bSwap ? Body1 : Body0;
		FPhysicsBody* Second = bSwap ? Body0 : Body1;
		FImpl::FStepContact* Contact = S.StepContacts.FindByPredicate([First, Second](const FImpl::FStepContact& Each) { return Each.Bodies[0] == First && Each.Bodies[1] == Second; });
		if (!Contact)
		{
			FImpl::FStepContact New;
			New.Bodies[0] = First;
			New.Bodies[1] = Second;
			const btManifoldPoint& Point = Manifold->getContactPoint(FirstPoint);
			New.Normal = bSwap ? -Point.m_normalWorldOnB : Point.m_normalWorldOnB;
			New.Points[0] = bSwap ? Point.m_positionWorldOnA : Point.m_positionWorldOnB;
			New.Points[1] = bSwap ? Point.m_positionWorldOnB : Point.m_positionWorldOnA;
			S.StepContacts.Add(New);
			Contact = &S.StepContacts.Last();
		}
		Contact->Impulse += Impulse;
	}
}

void FPhysScene::DispatchContactHits()
{
	FImpl& S = *Impl;
	struct FHitEvent
	{
		UPrimitiveComponent* Component;
		UPrimitiveComponent* Other;
		FVector NormalImpulse;
		FHitResult Hit;
		uint64 Order[4];
	};
	TArray<FHitEvent> Events;
	for (const FImpl::FStepContact& Contact : S.StepContacts)
	{
		for (int32 Side = 0; Side < 2; ++Side)
		{
			FPhysicsBody* Self = Contact.Bodies[Side];
			FPhysicsBody* Other = Contact.Bodies[1 - Side];
			if (!Self->Record->Component->BodyInstance.bNotifyRigidBodyCollision)
			{
				continue;
			}
			// Normal points away from the other body, toward this one.
			const btVector3 Normal = Side == 0 ? Contact.Normal : -Contact.Normal;
			FHitEvent Event;
			Event.Component = Self->Record->Component;
			Event.Other = Other->Record->Component;
			Event.NormalImpulse = FromBtVector(Normal) * (Contact.Impulse * MToCm);
			FHitResult& Hit = Event.Hit;
			Hit.bBlockingHit = true;
			Hit.Time = 0.f;
			Hit.ImpactPoint = FromBtPosition(Contact.Points[1 - Side]);
			Hit.Location = FromBtPosition(Contact.Points[Side]);
			Hit.Normal = FromBtVector(Normal);
			Hit.ImpactNormal = Hit.Normal;
			Hit.TraceStart = Hit.Location;
			Hit.TraceEnd = Hit.Location;
			Hit.Actor = Event.Other->GetOwner();
			Hit.Component = Event.Other;
			Hit.Item = Other->Index;
			Hit.BoneName = Other->BoneName;
			Event.Order[0] = Contact.Bodies[0]->Record->Serial;
			Event.Order[1] = uint64(Contact.Bodies[0]->Index);
			Event.Order[2] = Contact.Bodies[1]->Record->Serial;
			Event.Order[3] = uint64(Contact.Bodies[1]->Index) * 2 + uint64(Side);
			Events.Add(Event);
		}
	}
	S.StepContacts.Reset();
	Events.Sort([](const FHitEvent& A, const FHitEvent& B) {
		return std::lexicographical_compare(std::begin(A.Order), std::end(A.Order), std::begin(B.Order), std::end(B.Order));
	});
	for (const FHitEvent& Event : Events)
	{
		if (!IsValid(Event.Component) || !IsValid(Event.Other) || !Event.Component->IsRegistered())
		{
			continue;
		}
		const AActor* Owner = Event.Component->GetOwner();
		const AActor* OtherOwner = Event.Other->GetOwner();
		if ((Owner && Owner->IsPendingKillPending()) || (OtherOwner && OtherOwner->IsPendingKillPending()))
		{
			continue;
		}
		Event.Component->DispatchHitEvents(Event.Other, Event.NormalImpulse, Event.Hit);
	}
}

void FPhysScene::ApplyHandle(UPhysicsHandleComponent* Handle, float SubstepTime, float RemainingTime)
{
	if (!IsValid(Handle))
	{
		return;
	}
	UPrimitiveComponent* Grabbed = Handle->GetGrabbedComponent();
	FPhysicsBody* Body = Impl->FindBody(Grabbed, Handle->GetGrabbedBodyIndex());
	if (!Body || Body->Record->Kind != EBodyKind::Dynamic)
	{
		return;
	}
	btRigidBody& Rigid = *Body->Rigid;
	const FTransform Target = Handle->GetBodyTargetTransform();
	const btTransform Current = Rigid.getWorldTransform();
	const btVector3 PositionError = ToBtPosition(Target.GetTranslation()) - Current.getOrigin();
	btQuaternion RotationError = ToBt(Target.GetRotation()) * Current.getRotation().inverse();
	if (RotationError.w() < 0)
	{
		RotationError = -RotationError;
	}
	const btScalar Angle = RotationError.getAngle();
	const btVector3 AngleError = Angle > 1.e-6f ? RotationError.getAxis() * Angle : btVector3(0, 0, 0);

	btVector3 Linear = Rigid.getLinearVelocity();
	btVector3 Angular = Rigid.getAngularVelocity();
	if (Handle->bSoftLinearConstraint)
	{
		// Implicit spring-damper per unit mass, stable at any stiffness.
		const float K = Handle->LinearStiffness;
		const float C = Handle->LinearDamping;
		Linear = (Linear + PositionError * (K * SubstepTime)) / (1.f + C * SubstepTime + K * SubstepTime * SubstepTime);
	}
	else
	{
		// Spread over what is left of the step, so the body moves at the handle's speed and keeps it.
		Linear = PositionError / RemainingTime;
	}
	if (Handle->bSoftAngularConstraint)
	{
		const float K = Handle->AngularStiffness;
		const float C = Handle->AngularDamping;
		Angular = (Angular + AngleError * (K * SubstepTime)) / (1.f + C * SubstepTime + K * SubstepTime * SubstepTime);
	}
	else
	{
		Angular = AngleError / RemainingTime;
	}
	Rigid.setLinearVelocity(Linear);
	Rigid.setAngularVelocity(Angular);
	Rigid.activate(true);
}

// Overlap bookkeeping

void FPhysScene::BeginDeferOverlaps()
{
	++Impl->DeferDepth;
}

void FPhysScene::EndDeferOverlaps()
{
	check(Impl->DeferDepth > 0);
	if (--Impl->DeferDepth > 0 || Impl->PendingOverlapUpdates.Num() == 0)
	{
		return;
	}
	// Handlers may move things, which flushes again: each flush works on its own list.
	TArray<UPrimitiveComponent*> Nested;
	TArray<UPrimitiveComponent*>& Work = Impl->FlushDepth == 0 ? Impl->FlushBuffer : Nested;
	Work.Reset();
	Swap(Work, Impl->PendingOverlapUpdates);
	++Impl->FlushDepth;
	for (UPrimitiveComponent* Component : Work)
	{
		if (IsValid(Component))
		{
			Component->UpdateOverlaps(true);
		}
	}
	--Impl->FlushDepth;
	Work.Reset();
}

void FPhysScene::RequestOverlapUpdate(UPrimitiveComponent* Component)
{
	if (Impl->DeferDepth > 0)
	{
		Impl->PendingOverlapUpdates.AddUnique(Component);
		return;
	}
	Component->UpdateOverlaps(true);
}

void FPhysScene::FindComponentOverlaps(const UPrimitiveComponent* Component, TArray<FOverlapInfo>& OutOverlaps) const
{
	OutOverlaps.Reset();
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return;
	}
	const auto RespondTo = [Record](const FPhysicsBody& Other) -> ECollisionResponse {
		if (Other.Record == Record || !Other.Record->HasQuery() || Record->PairResponse(*Other.Record) != ECR_Overlap)
		{
			return ECR_Ignore;
		}
		return Other.Record->Component->CanTrackOverlaps() ? ECR_Overlap : ECR_Ignore;
	};
	const FResponseFunction Respond(RespondTo);
	TArray<FRawHit>& Found = Impl->ScratchRaw;
	Found.Reset();
	for (const std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
	{
		FContactCallback Callback(Respond, Body->Rigid.get(), Impl->ScratchStart);
		Impl->DynamicsWorld.contactTest(Body->Rigid.get(), Callback);
		for (const FRawHit& Hit : Callback.Hits)
		{
			if (!Found.ContainsByPredicate([&Hit](const FRawHit& Each) { return Each.Body->Record == Hit.Body->Record; }))
			{
				Found.Add(Hit);
			}
		}
	}
	SortHits(Found);
	for (const FRawHit& Hit : Found)
	{
		OutOverlaps.Add(FOverlapInfo(Hit.Body->Record->Component, Hit.Body->Index));
	}
}

// Queries

namespace
{
	FHitResult MakeHitResult(const FRawHit& Raw, const FVector& Start, const FVector& End, bool bLine)
	{
		FHitResult Hit(Start, End);
		Hit.bBlockingHit = Raw.Response == ECR_Block;
		Hit.bStartPenetrating = Raw.bStartPenetrating;
		Hit.Time = Raw.Fraction;
		Hit.Location = Start + (End - Start) * Raw.Fraction;
		Hit.Distance = (End - Start).Size() * Raw.Fraction;
		Hit.ImpactPoint = bLine && !Raw.bStartPenetrating ? Hit.Location : FromBtPosition(Raw.Point);
		FVector Normal = FromBtVector(Raw.Normal).GetSafeNormal();
		if (Raw.bStartPenetrating && bLine)
		{
			Normal = -(End - Start).GetSafeNormal();
			Hit.ImpactPoint = Start;
		}
		Hit.ImpactNormal = Normal;
		Hit.Normal = Normal;
		Hit.PenetrationDepth = Raw.PenetrationDepth * MToCm;
		UPrimitiveComponent* Component = Raw.Body->Record->Component;
		Hit.Component = Component;
		Hit.Actor = Component->GetOwner();
		Hit.Item = Raw.Body->Index;
		Hit.BoneName = Raw.Body->BoneName;
		return Hit;
	}

	/** Sorts hits by time and keeps what a single or multi query reports. */
	bool FinishHits(TArray<FRawHit>& Raw, const FVector& Start, const FVector& End, bool bLine, bool bMulti, const FCollisionQueryParams& Params, TArray<FHitResult>& OutHits)
	{
		SortHits(Raw);
		OutHits.Reset();
		bool bBlocked = false;
		for (const FRawHit& Hit : Raw)
		{
			const bool bBlock = Hit.Response == ECR_Block && !Params.bIgnoreBlocks;
			if (bBlock)
			{
				OutHits.Add(MakeHitResult(Hit, Start, End, bLine));
				bBlocked = true;
				break;
			}
			if (bMulti && !Params.bIgnoreTouches && Hit.Response >= ECR_Overlap)
			{
				FHitResult Touch = MakeHitResult(Hit, Start, End, bLine);
				Touch.bBlockingHit = false;
				OutHits.Add(Touch);
			}
		}
		if (!bMulti)
		{
			OutHits.RemoveAll([](const FHitResult& Hit) { return !Hit.bBlockingHit; });
		}
		return bBlocked;
	}
}

bool FPhysScene::Trace(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, bool bMulti, TArray<FHitResult>& OutHits) const
{
	const auto RespondTo = [&Filter](const FPhysicsBody& Body) -> ECollisionResponse {
		const FPhysicsBodyRecord& Record = *Body.Record;
		if (Filter.Params->IsIgnored(Record.Component))
		{
			return ECR_Ignore;
		}
		return Filter.ResponseTo(Record.ObjectType, Record.Responses, Record.Enabled);
	};
	const FResponseFunction Respond(RespondTo);
	TArray<FRawHit>& Raw = Impl->ScratchRaw;
	Raw.Reset();
	FQueryShape QueryStorage;
	MakeQueryShape(Shape, QueryStorage);
	btConvexShape* const QueryShape = QueryStorage.Get();
	const bool bLine = QueryShape == nullptr;
	const btVector3 From = ToBtPosition(Start);
	const btVector3 To = ToBtPosition(End);
	const btTransform FromPose(ToBt(Rotation.GetNormalized()), From);
	const btTransform ToPose(ToBt(Rotation.GetNormalized()), To);

	// What the query starts inside hits at the start; Bullet's casts do not report it.
	btSphereShape PointShape(MinShapeSize);
	btCollisionObject StartObject;
	if (bLine)
	{
		StartObject.setCollisionShape(&PointShape);
	}
	else
	{
		StartObject.setCollisionShape(QueryShape);
	}
	StartObject.setWorldTransform(FromPose);
	FContactCallback StartCallback(Respond, &StartObject, Impl->ScratchStart);
	StartCallback.bCountTouching = false;
	Impl->DynamicsWorld.contactTest(&StartObject, StartCallback);
	for (const FRawHit& Hit : StartCallback.Hits)
	{
		if (Filter.Params->bFindInitialOverlaps || bLine)
		{
			Raw.Add(Hit);
		}
	}
	auto StartedInside = [&StartCallback](const FPhysicsBody* Body) {
		return StartCallback.Hits.ContainsByPredicate([Body](const FRawHit& Hit) { return Hit.Body == Body; });
	};

	if ((To - From).length2() > MinShapeSize * MinShapeSize)
	{
		if (bLine)
		{
			FRayCallback Callback(Respond, From, To, Impl->ScratchCast);
			Impl->DynamicsWorld.rayTest(From, To, Callback);
			for (const FRawHit& Hit : Callback.Hits)
			{
				if (!StartedInside(Hit.Body))
				{
					Raw.Add(Hit);
				}
			}
		}
		else
		{
			FSweepCallback Callback(Respond, Impl->ScratchCast);
			Impl->DynamicsWorld.convexSweepTest(QueryShape, FromPose, ToPose, Callback, 0.f);
			for (const FRawHit& Hit : Callback.Hits)
			{
				if (!StartedInside(Hit.Body))
				{
					Raw.Add(Hit);
				}
			}
		}
	}
	return FinishHits(Raw, Start, End, bLine, bMulti, *Filter.Params, OutHits);
}

bool FPhysScene::TraceSingle(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, FHitResult& OutHit) const
{
	TArray<FHitResult>& Hits = Impl->ScratchHits;
	if (!Trace(Start, End, Rotation, Shape, Filter, false, Hits) || Hits.Num() == 0)
	{
		OutHit = FHitResult(Start, End);
		return false;
	}
	OutHit = Hits[0];
	return true;
}

bool FPhysScene::Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, TArray<FOverlapResult>& OutOverlaps) const
{
	OutOverlaps.Reset();
	const auto RespondTo = [&Filter](const FPhysicsBody& Body) -> ECollisionResponse {
		const FPhysicsBodyRecord& Record = *Body.Record;
		if (Filter.Params->IsIgnored(Record.Component))
		{
			return ECR_Ignore;
		}
		return Filter.ResponseTo(Record.ObjectType, Record.Responses, Record.Enabled);
	};
	const FResponseFunction Respond(RespondTo);
	FQueryShape QueryStorage;
	MakeQueryShape(Shape, QueryStorage);
	btConvexShape* const QueryShape = QueryStorage.Get();
	btSphereShape PointShape(MinShapeSize);
	btCollisionObject Object;
	Object.setCollisionShape(QueryShape ? static_cast<btCollisionShape*>(QueryShape) : &PointShape);
	Object.setWorldTransform(btTransform(ToBt(Rotation.GetNormalized()), ToBtPosition(Position)));
	FContactCallback Callback(Respond, &Object, Impl->ScratchStart);
	Impl->DynamicsWorld.contactTest(&Object, Callback);
	SortHits(Callback.Hits);
	bool bBlocking = false;
	for (const FRawHit& Hit : Callback.Hits)
	{
		FOverlapResult Result;
		Result.Component = Hit.Body->Record->Component;
		Result.Actor = Hit.Body->Record->Component->GetOwner();
		Result.ItemIndex = Hit.Body->Index;
		Result.bBlockingHit = Hit.Response == ECR_Block;
		bBlocking |= Result.bBlockingHit;
		OutOverlaps.Add(Result);
	}
	return bBlocking;
}

TArray<FHitResult>& FPhysScene::AcquireSweepHits()
{
	if (Impl->SweepHitDepth == static_cast<int32>(Impl->SweepHitLists.size()))
	{
		Impl->SweepHitLists.emplace_back();
	}
	TArray<FHitResult>& Hits = Impl->SweepHitLists[static_cast<size_t>(Impl->SweepHitDepth++)];
	Hits.Reset();
	return Hits;
}

void FPhysScene::ReleaseSweepHits()
{
	check(Impl->SweepHitDepth > 0);
	--Impl->SweepHitDepth;
}

void FPhysScene::SweepComponent(const UPrimitiveComponent* Component, const FVector& Delta, TArray<FHitResult>& OutHits) const
{
	OutHits.Reset();
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record || !Record->HasQuery())
	{
		return;
	}
	const AActor* Owner = Component->GetOwner();
	const bool bTracksOverlaps = Component->CanTrackOverlaps();
	const auto RespondTo = [Record, Owner, bTracksOverlaps, Component](const FPhysicsBody& Other) -> ECollisionResponse {
		const FPhysicsBodyRecord& OtherRecord = *Other.Record;
		// The own actor, and whatever hangs below the mover and goes with it, is not in the way.
		if (&OtherRecord == Record || !OtherRecord.HasQuery() || (Owner && OtherRecord.Component->GetOwner() == Owner) || OtherRecord.Component->IsAttachedTo(Component))
		{
			return ECR_Ignore;
		}
		const ECollisionResponse Response = Record->PairResponse(OtherRecord);
		if (Response == ECR_Overlap && !(bTracksOverlaps && OtherRecord.Component->CanTrackOverlaps()))
		{
			return ECR_Ignore;
		}
		return Response;
	};
	const FResponseFunction Respond(RespondTo);
	const FVector Start = Component->GetComponentLocation();
	const FVector End = Start + Delta;
	const btVector3 Move = ToBtPosition(Delta);
	TArray<FRawHit>& Raw = Impl->ScratchRaw;
	Raw.Reset();
	for (const std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
	{
		const btTransform Pose = Body->Rigid->getWorldTransform();
		FContactCallback StartCallback(Respond, Body->Rigid.get(), Impl->ScratchStart);
		StartCallback.bCountTouching = false;
		Impl->DynamicsWorld.contactTest(Body->Rigid.get(), StartCallback);
		for (const FRawHit& Hit : StartCallback.Hits)
		{
			// Moving out of what it starts in is allowed; moving further in stops at once.
			if (Hit.Response == ECR_Block && Hit.Normal.dot(Move) >= 0.f)
			{
				continue;
			}
			KeepEarliest(Raw, Hit);
		}
		for (const TPair<btConvexShape*, btTransform>& Part : Body->ConvexParts)
		{
			const btTransform From = Pose * Part.Value;
			btTransform To = From;
			To.setOrigin(From.getOrigin() + Move);
			FSweepCallback Callback(Respond, Impl->ScratchCast);
			Impl->DynamicsWorld.convexSweepTest(Part.Key, From, To, Callback, 0.f);
			for (const FRawHit& Hit : Callback.Hits)
			{
				if (!StartCallback.Hits.ContainsByPredicate([&Hit](const FRawHit& Each) { return Each.Body == Hit.Body; }))
				{
					KeepEarliest(Raw, Hit);
				}
			}
		}
	}
	SortHits(Raw);
	for (const FRawHit& Hit : Raw)
	{
		FHitResult Result = MakeHitResult(Hit, Start, End, false);
		if (!Hit.bStartPenetrating)
		{
			Result.Normal = Result.ImpactNormal;
		}
		OutHits.Add(Result);
		if (Result.bBlockingHit)
		{
			break;
		}
	}
}

bool FPhysScene::IsEncroaching(const FKAggregateGeom& ScaledGeom, const FTransform& Pose, ECollisionChannel ObjectType, const FCollisionResponseContainer& Responses, const AActor* IgnoreActor) const
{
	FPhysicsBodyRecord Probe;
	Probe.ObjectType = ObjectType;
	Probe.Responses = Responses;
	Probe.Enabled = ECollisionEnabled::QueryOnly;
	FPhysicsBody Body;
	Body.Record = &Probe;
	if (!Impl->BuildShape(Probe, Body, ScaledGeom, false))
	{
		return false;
	}
	btCollisionObject Object;
	Object.setCollisionShape(Body.Shape);
	Object.setWorldTransform(ToBt(Pose));
	const auto RespondTo = [&Probe, IgnoreActor](const FPhysicsBody& Other) -> ECollisionResponse {
		const FPhysicsBodyRecord& OtherRecord = *Other.Record;
		if (!OtherRecord.HasQuery() || (IgnoreActor && OtherRecord.Component->GetOwner() == IgnoreActor))
		{
			return ECR_Ignore;
		}
		return Probe.PairResponse(OtherRecord) == ECR_Block ? ECR_Block : ECR_Ignore;
	};
	const FResponseFunction Respond(RespondTo);
	FContactCallback Callback(Respond, &Object, Impl->ScratchStart);
	Callback.bCountTouching = false;
	Impl->DynamicsWorld.contactTest(&Object, Callback);
	return Callback.Hits.Num() > 0;
}

// Physics handles and joints

void FPhysScene::AddHandle(UPhysicsHandleComponent* Handle)
{
	Impl->Handles.AddUnique(Handle);
}

void FPhysScene::RemoveHandle(UPhysicsHandleComponent* Handle)
{
	Impl->Handles.Remove(Handle);
}

FPhysJointHandle* FPhysScene::CreateJoint(UPrimitiveComponent* Component1, int32 BodyIndex1, UPrimitiveComponent* Component2, int32 BodyIndex2, const FTransform& JointFrame, const FPhysJointSettings& Settings)
{
	UPrimitiveComponent* Components[2] = { Component1, Component2 };
	const int32 BodyIndices[2] = { BodyIndex1, BodyIndex2 };
	auto Joint = std::make_unique<FPhysJointHandle>();
	FTransform Frame = JointFrame;
	Frame.SetScale3D(FVector::OneVector);
	for (int32 Side = 0; Side < 2; ++Side)
	{
		Joint->Components[Side] = Components[Side];
		Joint->BodyIndices[Side] = BodyIndices[Side];
		FTransform BodyPose = FTransform::Identity;
		if (Components[Side] && !GetBodyTransform(Components[Side], BodyIndices[Side], BodyPose))
		{
			return nullptr;
		}
		Joint->LocalFrames[Side] = Frame.GetRelativeTransform(BodyPose);
	}
	if (!Component1 && !Component2)
	{
		return nullptr;
	}
	Joint->Settings = Settings;
	FPhysJointHandle* Raw = Joint.release();
	Impl->Joints.Add(Raw);
	Impl->BuildConstraint(*Raw);
	return Raw;
}

void FPhysScene::UpdateJoint(FPhysJointHandle* Joint, const FPhysJointSettings& Settings)
{
	if (!Joint)
	{
		return;
	}
	const bool bCollisionChanged = Joint->Settings.bDisableCollision != Settings.bDisableCollision;
	Joint->Settings = Settings;
	if (!Joint->Constraint)
	{
		return;
	}
	if (bCollisionChanged)
	{
		Impl->BuildConstraint(*Joint);
		return;
	}
	Impl->ApplyJointSettings(*Joint);
	for (int32 Side = 0; Side < 2; ++Side)
	{
		if (btRigidBody* Body = Impl->JointBody(*Joint, Side))
		{
			Body->activate(true);
		}
	}
}

void FPhysScene::DestroyJoint(FPhysJointHandle* Joint)
{
	if (!Joint)
	{
		return;
	}
	Impl->DestroyConstraint(*Joint);
	for (int32 Side = 0; Side < 2; ++Side)
	{
		if (btRigidBody* Body = Impl->JointBody(*Joint, Side))
		{
			Body->activate(true);
		}
	}
	Impl->Joints.Remove(Joint);
	delete Joint;
}

uint64 FPhysScene::HashState() const
{
	uint64 Hash = 1469598103934665603ull;
	for (const FPhysicsBodyRecord* Record : Impl->Records)
	{
		Hash = HashMix(Hash, &Record->Serial, sizeof(Record->Serial));
		for (const std::unique_ptr<FPhysicsBody>& Body : Record->Bodies)
		{
			const btTransform& Pose = Body->Rigid->getWorldTransform();
			const btQuaternion Rotation = Pose.getRotation();
			const btVector3 Values[] = { Pose.getOrigin(), Body->Rigid->getLinearVelocity(), Body->Rigid->getAngularVelocity() };
			for (const btVector3& Value : Values)
			{
				Hash = HashFloat(HashFloat(HashFloat(Hash, Value.x()), Value.y()), Value.z());
			}
			Hash = HashFloat(HashFloat(HashFloat(HashFloat(Hash, Rotation.x()), Rotation.y()), Rotation.z()), Rotation.w());
		}
	}
	return Hash;
}
