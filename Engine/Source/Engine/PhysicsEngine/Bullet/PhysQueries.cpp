// Queries: line traces and shape sweeps by channel or object type, shape overlaps, a component's own sweep and
// overlaps, and the encroachment test of spawns. What a query starts inside hits at the start, because Bullet's casts
// do not report it; that test runs on each candidate the cast itself meets, so no second search of the scene runs.

#include "PhysicsEngine/Bullet/PhysSceneImpl.h"

#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

namespace
{
	using namespace PhysTuning;

	/** A block at the very start must not end Bullet's search: what else the query starts inside is still wanted. */
	constexpr float SmallestBlockFraction = 1.e-6f;
	/** Bullet's casts report a hit within a millimetre of the shape; a compound's child further than this (metres)
	 *  from the box a cast sweeps through cannot be met. */
	constexpr float SweepChildSlack = 0.01f;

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

	bool ContainsBody(const TArray<FRawHit>& Hits, const FPhysicsBody* Body)
	{
		for (const FRawHit& Hit : Hits)
		{
			if (Hit.Body == Body)
			{
				return true;
			}
		}
		return false;
	}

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

	void SortHits(TArray<FRawHit>& Hits)
	{
		Hits.Sort(RawHitLess);
	}

	/** Hands each point a pair's algorithm finds to a contact callback, as Bullet's own contact tests do. */
	struct FForwardedResult : public btManifoldResult
	{
		btCollisionWorld::ContactResultCallback& Callback;

		FForwardedResult(const btCollisionObjectWrapper* Wrap0, const btCollisionObjectWrapper* Wrap1, btCollisionWorld::ContactResultCallback& InCallback)
			: btManifoldResult(Wrap0, Wrap1), Callback(InCallback)
		{
		}

		void addContactPoint(const btVector3& NormalOnBInWorld, const btVector3& PointInWorld, btScalar Depth) override
		{
			const btVector3 PointOnA = PointInWorld + NormalOnBInWorld * Depth;
			btManifoldPoint Point(m_body0Wrap->getWorldTransform().invXform(PointOnA), m_body1Wrap->getWorldTransform().invXform(PointInWorld), NormalOnBInWorld, Depth);
			Point.m_positionWorldOnA = PointOnA;
			Point.m_positionWorldOnB = PointInWorld;
			Callback.addSingleResult(Point, m_body0Wrap, m_partId0, m_index0, m_body1Wrap, m_partId1, m_index1);
		}
	};

	/** A compound whose every child is convex. */
	const btCompoundShape* AsConvexCompound(const btCollisionShape& Shape)
	{
		if (!Shape.isCompound())
		{
			return nullptr;
		}
		const btCompoundShape& Compound = static_cast<const btCompoundShape&>(Shape);
		for (int Index = 0; Index < Compound.getNumChildShapes(); ++Index)
		{
			if (!Compound.getChildShape(Index)->isConvex())
			{
				return nullptr;
			}
		}
		return &Compound;
	}

	/**
	 * Bullet's contact test of a pair. A compound of convex shapes against a convex shape is taken child by child,
	 * as Bullet's compound algorithm takes it (each child at the compound's pose times its own, its box against the
	 * other shape's, the child's algorithm for contact points), but an algorithm and its manifold are made only for
	 * the children whose boxes meet the other shape: Bullet's makes one for every child.
	 */
	void ContactPair(btCollisionWorld& World, const btCollisionObject& A, const btCollisionObject& B, btCollisionWorld::ContactResultCallback& Callback)
	{
		const btCompoundShape* CompoundA = AsConvexCompound(*A.getCollisionShape());
		const btCompoundShape* CompoundB = AsConvexCompound(*B.getCollisionShape());
		const btCollisionObject& Other = CompoundA ? B : A;
		if (!CompoundA == !CompoundB || !Other.getCollisionShape()->isConvex())
		{
			World.contactPairTest(const_cast<btCollisionObject*>(&A), const_cast<btCollisionObject*>(&B), Callback);
			return;
		}
		const btCompoundShape& Compound = CompoundA ? *CompoundA : *CompoundB;
		const btCollisionObject& CompoundObject = CompoundA ? A : B;
		btDispatcher& Dispatcher = *World.getDispatcher();
		const btTransform& CompoundPose = CompoundObject.getWorldTransform();
		btCollisionObjectWrapper CompoundWrap(nullptr, &Compound, &CompoundObject, CompoundPose, -1, -1);
		btCollisionObjectWrapper OtherWrap(nullptr, Other.getCollisionShape(), &Other, Other.getWorldTransform(), -1, -1);
		btVector3 OtherMin;
		btVector3 OtherMax;
		Other.getCollisionShape()->getAabb(Other.getWorldTransform(), OtherMin, OtherMax);
		for (int Index = 0; Index < Compound.getNumChildShapes(); ++Index)
		{
			const btCollisionShape* Child = Compound.getChildShape(Index);
			const btTransform& ChildPose = Compound.getChildTransform(Index);
			const btTransform ChildWorld = CompoundPose * ChildPose;
			btVector3 ChildMin;
			btVector3 ChildMax;
			Child->getAabb(ChildWorld, ChildMin, ChildMax);
			if (!TestAabbAgainstAabb2(ChildMin, ChildMax, OtherMin, OtherMax))
			{
				continue;
			}
			btCollisionObjectWrapper ChildWrap(&CompoundWrap, Child, &CompoundObject, ChildWorld, ChildPose, -1, Index);
			btCollisionAlgorithm* Algorithm = Dispatcher.findAlgorithm(&ChildWrap, &OtherWrap, nullptr, BT_CONTACT_POINT_ALGORITHMS);
			if (!Algorithm)
			{
				continue;
			}
			FForwardedResult Result(&ChildWrap, &OtherWrap, Callback);
			Result.setShapeIdentifiersA(-1, Index);
			Algorithm->processCollision(&ChildWrap, &OtherWrap, World.getDispatchInfo(), &Result);
			Algorithm->~btCollisionAlgorithm();
			Dispatcher.freeCollisionAlgorithm(Algorithm);
		}
	}

	/** A contact test of one object against the scene, as Bullet's runs it: the same candidates in the same order,
	 *  each pair as ContactPair tests it. */
	template <typename CallbackType>
	struct TContactSearch : public btBroadphaseAabbCallback
	{
		btCollisionWorld& World;
		btCollisionObject& Query;
		CallbackType& Callback;

		TContactSearch(btCollisionWorld& InWorld, btCollisionObject& InQuery, CallbackType& InCallback) : World(InWorld), Query(InQuery), Callback(InCallback) {}

		void Run()
		{
			btVector3 Min;
			btVector3 Max;
			Query.getCollisionShape()->getAabb(Query.getWorldTransform(), Min, Max);
			World.getBroadphase()->aabbTest(Min, Max, *this);
		}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			if (Object != &Query && Callback.needsCollision(Object->getBroadphaseHandle()))
			{
				ContactPair(World, Query, *Object, Callback);
			}
			return true;
		}
	};

	/** Collects what a query object penetrates or touches, per body, with the way out for the query object. */
	template <typename RespondType>
	struct TContactCallback : public btCollisionWorld::ContactResultCallback
	{
		const RespondType& Respond;
		const btCollisionObject* QueryObject;
		/** Touching counts when true; otherwise only penetration deeper than the tolerance. */
		bool bCountTouching = true;
		TArray<FRawHit>& Hits;

		TContactCallback(const RespondType& InRespond, const btCollisionObject* InQueryObject, bool bInCountTouching, TArray<FRawHit>& OutHits)
			: Respond(InRespond), QueryObject(InQueryObject), bCountTouching(bInCountTouching), Hits(OutHits)
		{
			Hits.Reset();
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			if (Object == QueryObject || !Respond.MayAnswer(*Proxy))
			{
				return false;
			}
			const FPhysicsBody* Body = BodyOf(Object);
			return Body && Respond(*Body) != ECR_Ignore;
		}

		btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int, const btCollisionObjectWrapper* Wrap1, int, int) override
		{
			const float Distance = float(Point.getDistance());
			if (bCountTouching ? Distance > 0.f : Distance > -PenetrationTolerance)
			{
				return 0;
			}
			const bool bQueryIsFirst = Wrap0->getCollisionObject() == QueryObject;
			FPhysicsBody* Body = BodyOf(bQueryIsFirst ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject());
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

	/** What a query object starts inside, tested for each candidate as a cast or a box search reaches it. */
	template <typename RespondType>
	class TStartTest
	{
	public:
		TStartTest(btCollisionWorld& InWorld, btCollisionObject& InObject, const RespondType& Respond, TArray<FRawHit>& OutHits)
			: World(InWorld), Object(InObject), Callback(Respond, &InObject, false, OutHits)
		{
			Object.getCollisionShape()->getAabb(Object.getWorldTransform(), AabbMin, AabbMax);
		}

		/** True when the query starts inside the candidate, whose start hit is then recorded. */
		bool StartsInside(btCollisionObject* Candidate, const btBroadphaseProxy* Proxy)
		{
			if (!TestAabbAgainstAabb2(AabbMin, AabbMax, Proxy->m_aabbMin, Proxy->m_aabbMax))
			{
				return false;
			}
			const int32 Before = Callback.Hits.Num();
			ContactPair(World, Object, *Candidate, Callback);
			return Callback.Hits.Num() > Before;
		}
		const TArray<FRawHit>& GetHits() const { return Callback.Hits; }
		const btVector3& GetAabbMin() const { return AabbMin; }
		const btVector3& GetAabbMax() const { return AabbMax; }

	private:
		btCollisionWorld& World;
		btCollisionObject& Object;
		TContactCallback<RespondType> Callback;
		btVector3 AabbMin;
		btVector3 AabbMax;
	};

	/** The candidates of a query that does not move: only what it starts inside. */
	template <typename RespondType>
	struct TStartSearch : public btBroadphaseAabbCallback
	{
		const RespondType& Respond;
		TStartTest<RespondType>& Start;

		TStartSearch(const RespondType& InRespond, TStartTest<RespondType>& InStart) : Respond(InRespond), Start(InStart) {}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Body = BodyOf(Object);
			if (Body && Respond(*Body) != ECR_Ignore)
			{
				Start.StartsInside(Object, Proxy);
			}
			return true;
		}
	};

	/** The hits of a line: Bullet's cast for most bodies, an exact one for boxes. */
	struct FRayCallback : public btCollisionWorld::RayResultCallback
	{
		btVector3 From;
		btVector3 To;
		TArray<FRawHit>& Hits;
		/** The answer to the body being cast against. */
		ECollisionResponse Current = ECR_Ignore;

		FRayCallback(const btVector3& InFrom, const btVector3& InTo, TArray<FRawHit>& OutHits) : From(InFrom), To(InTo), Hits(OutHits) { Hits.Reset(); }

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			FPhysicsBody* Body = BodyOf(Result.m_collisionObject);
			if (!Body)
			{
				return m_closestHitFraction;
			}
			const btVector3 Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			Add(*Body, float(Result.m_hitFraction), Normal);
			return m_closestHitFraction;
		}

		void Add(FPhysicsBody& Body, float Fraction, const btVector3& Normal)
		{
			FRawHit Hit;
			Hit.Body = &Body;
			Hit.Fraction = Fraction;
			Hit.Normal = Normal;
			Hit.Point = From.lerp(To, Fraction);
			Hit.Response = Current;
			KeepEarliest(Hits, Hit);
			// Nothing beyond a block is reported, so the cast need not look past it.
			if (Current == ECR_Block)
			{
				m_closestHitFraction = FMath::Max(Fraction, SmallestBlockFraction);
			}
		}

		/** The line against a box, in the box's frame: where it has entered the slabs of all three axes. */
		void CastBox(FPhysicsBody& Body)
		{
			const btTransform& Pose = Body.Rigid->getWorldTransform();
			const btVector3 LocalFrom = Pose.invXform(From);
			const btVector3 LocalDelta = (To - From) * Pose.getBasis();
			const btVector3 Half = Body.RayBox->getHalfExtentsWithMargin();
			float Enter = -1.f;
			float Exit = 2.f;
			int32 EnterAxis = INDEX_NONE;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				const float Origin = float(LocalFrom[Axis]);
				const float Delta = float(LocalDelta[Axis]);
				const float Extent = float(Half[Axis]);
				if (std::abs(Delta) < 1.e-12f)
				{
					if (Origin < -Extent || Origin > Extent)
					{
						return;
					}
					continue;
				}
				float Near = (-Extent - Origin) / Delta;
				float Far = (Extent - Origin) / Delta;
				if (Near > Far)
				{
					std::swap(Near, Far);
				}
				if (Near > Enter)
				{
					Enter = Near;
					EnterAxis = Axis;
				}
				Exit = FMath::Min(Exit, Far);
			}
			if (EnterAxis == INDEX_NONE || Enter > Exit || Exit < 0.f || Enter > 1.f)
			{
				return;
			}
			const float Fraction = FMath::Max(Enter, 0.f);
			if (!(Fraction < float(m_closestHitFraction)))
			{
				return;
			}
			btVector3 LocalNormal(0, 0, 0);
			LocalNormal[EnterAxis] = LocalDelta[EnterAxis] > 0 ? -1.f : 1.f;
			Add(Body, Fraction, Pose.getBasis() * LocalNormal);
		}
	};

	/**
	 * The search of a line through the broadphase, as Bullet's own ray test runs it, with the tree's boxes grown by
	 * the start test's box: every body the line meets is cast against, and every body it may start inside is tested.
	 */
	template <typename RespondType>
	struct TRaySearch : public btBroadphaseRayCallback
	{
		const RespondType& Respond;
		TStartTest<RespondType>& Start;
		FRayCallback& Result;
		btTransform FromPose;
		btTransform ToPose;

		TRaySearch(const RespondType& InRespond, TStartTest<RespondType>& InStart, FRayCallback& InResult)
			: Respond(InRespond), Start(InStart), Result(InResult)
		{
			FromPose.setIdentity();
			FromPose.setOrigin(Result.From);
			ToPose.setIdentity();
			ToPose.setOrigin(Result.To);
			btVector3 Direction = Result.To - Result.From;
			Direction.normalize();
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				m_rayDirectionInverse[Axis] = Direction[Axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / Direction[Axis];
				m_signs[Axis] = m_rayDirectionInverse[Axis] < 0 ? 1u : 0u;
			}
			m_lambda_max = Direction.dot(Result.To - Result.From);
		}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			if (Result.m_closestHitFraction == btScalar(0))
			{
				return false;
			}
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			FPhysicsBody* Body = BodyOf(Object);
			const ECollisionResponse Response = Body ? Respond(*Body) : ECR_Ignore;
			// What the line starts inside hits at the start, not where the cast would find it.
			if (Response == ECR_Ignore || Start.StartsInside(Object, Proxy))
			{
				return true;
			}
			Result.Current = Response;
			if (Body->RayBox)
			{
				Result.CastBox(*Body);
				return true;
			}
			Result.m_flags = Body->bGjkRays ? unsigned(btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest) : 0u;
			btCollisionWorld::rayTestSingle(FromPose, ToPose, Object, Object->getCollisionShape(), Object->getWorldTransform(), Result);
			return true;
		}
	};

	template <typename RespondType>
	struct TSweepCallback : public btCollisionWorld::ConvexResultCallback
	{
		const RespondType& Respond;
		/** Null when what the sweep starts inside is tested apart. */
		TStartTest<RespondType>* Start;
		TArray<FRawHit>& Hits;
		mutable ECollisionResponse Current = ECR_Ignore;

		/** The cast, given to SetCast. */
		const btConvexShape* CastShape = nullptr;
		btTransform CastFrom;
		btTransform CastTo;
		/** The box the cast shape sweeps through, grown by the slack. */
		btVector3 SweptMin;
		btVector3 SweptMax;

		TSweepCallback(const RespondType& InRespond, TStartTest<RespondType>* InStart, TArray<FRawHit>& OutHits) : Respond(InRespond), Start(InStart), Hits(OutHits) { Hits.Reset(); }

		/** The shape and poses of the cast (its rotation the same at both ends), so that compounds are cast against
		 *  child by child. */
		void SetCast(const btConvexShape* Shape, const btTransform& From, const btTransform& To)
		{
			CastShape = Shape;
			CastFrom = From;
			CastTo = To;
			btVector3 ToMin;
			btVector3 ToMax;
			Shape->getAabb(From, SweptMin, SweptMax);
			Shape->getAabb(To, ToMin, ToMax);
			SweptMin.setMin(ToMin);
			SweptMax.setMax(ToMax);
			const btVector3 Slack(SweepChildSlack, SweepChildSlack, SweepChildSlack);
			SweptMin -= Slack;
			SweptMax += Slack;
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Body = BodyOf(Object);
			const ECollisionResponse Response = Body ? Respond(*Body) : ECR_Ignore;
			if (Response == ECR_Ignore || (Start && Start->StartsInside(Object, Proxy)))
			{
				return false;
			}
			Current = Response;
			if (CastShape)
			{
				if (const btCompoundShape* Compound = AsConvexCompound(*Object->getCollisionShape()))
				{
					const_cast<TSweepCallback*>(this)->CastCompound(*Object, *Compound);
					return false;
				}
			}
			return true;
		}

		/**
		 * The cast against a compound as Bullet's cast takes it, child by child in order, each child at the compound's
		 * pose times its own; children clear of the swept box by more than the slack cannot be met and are left out,
		 * where Bullet casts against every child.
		 */
		void CastCompound(const btCollisionObject& Object, const btCompoundShape& Compound)
		{
			const btTransform& Pose = Object.getWorldTransform();
			btCollisionObjectWrapper CompoundWrap(nullptr, &Compound, &Object, Pose, -1, -1);
			for (int Index = 0; Index < Compound.getNumChildShapes(); ++Index)
			{
				const btCollisionShape* Child = Compound.getChildShape(Index);
				const btTransform ChildWorld = Pose * Compound.getChildTransform(Index);
				btVector3 ChildMin;
				btVector3 ChildMax;
				Child->getAabb(ChildWorld, ChildMin, ChildMax);
				if (!TestAabbAgainstAabb2(ChildMin, ChildMax, SweptMin, SweptMax))
				{
					continue;
				}
				btCollisionObjectWrapper ChildWrap(&CompoundWrap, Child, &Object, ChildWorld, -1, Index);
				btCollisionWorld::objectQuerySingleInternal(CastShape, CastFrom, CastTo, &ChildWrap, *this, 0.f);
			}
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
			Hit.Response = Current;
			KeepEarliest(Hits, Hit);
			if (Hit.Response == ECR_Block)
			{
				m_closestHitFraction = FMath::Max(Hit.Fraction, SmallestBlockFraction);
			}
			return m_closestHitFraction;
		}
	};

	/** A query by channel or by object types answers each body by its record and the query's ignore lists. */
	struct FFilterResponse
	{
		const FPhysQueryFilter& Filter;
		bool MayAnswer(const btBroadphaseProxy&) const { return true; }
		ECollisionResponse operator()(const FPhysicsBody& Body) const
		{
			const FPhysicsBodyRecord& Record = *Body.Record;
			const ECollisionResponse Response = Filter.ResponseTo(Record.ObjectType, Record.Responses, Record.Enabled);
			return Response == ECR_Ignore || Filter.Params->IsIgnored(Record.Component) ? ECR_Ignore : Response;
		}
	};

	FHitResult MakeHitResult(const FRawHit& Raw, const FVector& Start, const FVector& End, bool bLine)
	{
		FHitResult Hit(Start, End);
		Hit.bBlockingHit = Raw.Response == ECR_Block;
		Hit.bStartPenetrating = Raw.bStartPenetrating;
		Hit.Time = Raw.Fraction;
		Hit.Location = Start + (End - Start) * Raw.Fraction;
		Hit.Distance = (End - Start).Size() * Raw.Fraction;
		Hit.ImpactPoint = bLine && !Raw.bStartPenetrating ? Hit.Location : FromBtPosition(Raw.Point);
		FVector Normal = FromBtDirection(Raw.Normal).GetSafeNormal();
		if (Raw.bStartPenetrating && bLine)
		{
			Normal = -(End - Start).GetSafeNormal();
			Hit.ImpactPoint = Start;
		}
		Hit.ImpactNormal = Normal;
		Hit.Normal = Normal;
		Hit.PenetrationDepth = Raw.PenetrationDepth * PhysUnits::MToCm;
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
				FHitResult& Touch = OutHits[OutHits.Add(MakeHitResult(Hit, Start, End, bLine))];
				Touch.bBlockingHit = false;
			}
		}
		if (!bMulti)
		{
			OutHits.RemoveAll([](const FHitResult& Hit) { return !Hit.bBlockingHit; });
		}
		return bBlocked;
	}
}

bool FPhysSceneImpl::Trace(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, bool bMulti, TArray<FHitResult>& OutHits) const
{
	const FFilterResponse Respond{ Filter };
	TArray<FRawHit>& Raw = ScratchRaw;
	Raw.Reset();
	const FPhysQueryShape QueryShape(Shape);
	const bool bLine = QueryShape.Get() == nullptr;
	const btVector3 From = ToBtPosition(Start);
	const btVector3 To = ToBtPosition(End);
	const btQuaternion Orientation = ToBt(Rotation.GetNormalized());
	const btTransform FromPose(Orientation, From);
	const btTransform ToPose(Orientation, To);

	// What the query starts inside hits at the start; a line tests a tiny sphere at its start point.
	btSphereShape PointShape(MinShapeSize);
	btCollisionObject StartObject;
	StartObject.setCollisionShape(bLine ? static_cast<btCollisionShape*>(&PointShape) : QueryShape.Get());
	StartObject.setWorldTransform(FromPose);
	btCollisionWorld& CollisionWorld = const_cast<btDiscreteDynamicsWorld&>(DynamicsWorld);
	TStartTest<FFilterResponse> StartTest(CollisionWorld, StartObject, Respond, ScratchStart);

	if ((To - From).length2() > MinShapeSize * MinShapeSize)
	{
		if (bLine)
		{
			FRayCallback Callback(From, To, ScratchCast);
			TRaySearch<FFilterResponse> Search(Respond, StartTest, Callback);
			CollisionWorld.getBroadphase()->rayTest(From, To, Search, StartTest.GetAabbMin() - From, StartTest.GetAabbMax() - From);
		}
		else
		{
			TSweepCallback<FFilterResponse> Callback(Respond, &StartTest, ScratchCast);
			Callback.SetCast(QueryShape.Get(), FromPose, ToPose);
			CollisionWorld.convexSweepTest(QueryShape.Get(), FromPose, ToPose, Callback, 0.f);
		}
		for (const FRawHit& Hit : ScratchCast)
		{
			Raw.Add(Hit);
		}
	}
	else
	{
		TStartSearch<FFilterResponse> Search(Respond, StartTest);
		CollisionWorld.getBroadphase()->aabbTest(StartTest.GetAabbMin(), StartTest.GetAabbMax(), Search);
	}
	if (Filter.Params->bFindInitialOverlaps || bLine)
	{
		for (const FRawHit& Hit : StartTest.GetHits())
		{
			Raw.Add(Hit);
		}
	}
	return FinishHits(Raw, Start, End, bLine, bMulti, *Filter.Params, OutHits);
}

bool FPhysSceneImpl::Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, TArray<FOverlapResult>& OutOverlaps) const
{
	OutOverlaps.Reset();
	const FFilterResponse Respond{ Filter };
	const FPhysQueryShape QueryShape(Shape);
	btSphereShape PointShape(MinShapeSize);
	btCollisionObject Object;
	Object.setCollisionShape(QueryShape.Get() ? static_cast<btCollisionShape*>(QueryShape.Get()) : &PointShape);
	Object.setWorldTransform(btTransform(ToBt(Rotation.GetNormalized()), ToBtPosition(Position)));
	TContactCallback<FFilterResponse> Callback(Respond, &Object, true, ScratchStart);
	const_cast<btDiscreteDynamicsWorld&>(DynamicsWorld).contactTest(&Object, Callback);
	SortHits(Callback.Hits);
	bool bBlocking = false;
	for (const FRawHit& Hit : Callback.Hits)
	{
		FOverlapResult& Result = OutOverlaps[OutOverlaps.AddDefaulted()];
		Result.Component = Hit.Body->Record->Component;
		Result.Actor = Hit.Body->Record->Component->GetOwner();
		Result.ItemIndex = Hit.Body->Index;
		Result.bBlockingHit = Hit.Response == ECR_Block;
		bBlocking |= Result.bBlockingHit;
	}
	return bBlocking;
}

namespace
{
	/** A component's own sweep answers each other body by the pair response; its own actor is not in the way. */
	struct FSweepResponse
	{
		const FPhysicsBodyRecord* Record;
		const UPrimitiveComponent* Component;
		const AActor* Owner;
		bool bTracksOverlaps;
		const TArray<FOverlapInfo>* CurrentOverlaps;

		bool MayAnswer(const btBroadphaseProxy&) const { return true; }
		ECollisionResponse operator()(const FPhysicsBody& Other) const
		{
			const FPhysicsBodyRecord& OtherRecord = *Other.Record;
			if (&OtherRecord == Record || !OtherRecord.HasQuery())
			{
				return ECR_Ignore;
			}
			const ECollisionResponse Response = Record->PairResponse(OtherRecord);
			// Touches count only when both sides track overlaps; whether the other does is asked of the hits alone.
			if (Response == ECR_Ignore || (Response == ECR_Overlap && (!bTracksOverlaps || IsCurrentOverlap(OtherRecord.Component))))
			{
				return ECR_Ignore;
			}
			// Whatever hangs below the mover goes with it.
			if ((Owner && OtherRecord.Component->GetOwner() == Owner) || OtherRecord.Component->IsAttachedTo(Component))
			{
				return ECR_Ignore;
			}
			return Response;
		}

		bool IsCurrentOverlap(const UPrimitiveComponent* Other) const
		{
			if (CurrentOverlaps)
			{
				for (const FOverlapInfo& Info : *CurrentOverlaps)
				{
					if (Info.Component == Other)
					{
						return true;
					}
				}
			}
			return false;
		}
	};
}

void FPhysSceneImpl::SweepComponent(const UPrimitiveComponent* Component, const FVector& Delta, TArray<FHitResult>& OutHits, const TArray<FOverlapInfo>* CurrentOverlaps) const
{
	OutHits.Reset();
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record || !Record->HasQuery())
	{
		return;
	}
	const FSweepResponse Respond{ Record, Component, Component->GetOwner(), Component->CanTrackOverlaps(), CurrentOverlaps };
	const FVector Start = Component->GetComponentLocation();
	const FVector End = Start + Delta;
	const btVector3 Move = ToBtPosition(Delta);
	btCollisionWorld& CollisionWorld = const_cast<btDiscreteDynamicsWorld&>(DynamicsWorld);
	TArray<FRawHit>& Raw = ScratchRaw;
	Raw.Reset();
	for (const FBodyPtr& Body : Record->Bodies)
	{
		const btTransform Pose = Body->Rigid->getWorldTransform();
		TStartTest<FSweepResponse> StartTest(CollisionWorld, *Body->Rigid, Respond, ScratchStart);
		// A body that is one convex shape sweeps that shape, which meets every candidate it starts inside; any other
		// body looks for those first.
		const bool bStartWithSweep = Body->ConvexParts.Num() == 1 && Body->ConvexParts[0].Key == Body->Shape;
		if (!bStartWithSweep)
		{
			TStartSearch<FSweepResponse> Search(Respond, StartTest);
			CollisionWorld.getBroadphase()->aabbTest(StartTest.GetAabbMin(), StartTest.GetAabbMax(), Search);
		}
		for (const TPair<btConvexShape*, btTransform>& Part : Body->ConvexParts)
		{
			const btTransform From = Pose * Part.Value;
			btTransform To = From;
			To.setOrigin(From.getOrigin() + Move);
			TSweepCallback<FSweepResponse> Callback(Respond, bStartWithSweep ? &StartTest : nullptr, ScratchCast);
			Callback.SetCast(Part.Key, From, To);
			CollisionWorld.convexSweepTest(Part.Key, From, To, Callback, 0.f);
			for (const FRawHit& Hit : Callback.Hits)
			{
				if (!ContainsBody(StartTest.GetHits(), Hit.Body))
				{
					KeepEarliest(Raw, Hit);
				}
			}
		}
		for (const FRawHit& Hit : StartTest.GetHits())
		{
			// Moving out of what it starts in is allowed; moving further in stops at once.
			if (Hit.Response == ECR_Block && Hit.Normal.dot(Move) >= 0.f)
			{
				continue;
			}
			KeepEarliest(Raw, Hit);
		}
	}
	SortHits(Raw);
	for (const FRawHit& Hit : Raw)
	{
		if (Hit.Response == ECR_Overlap && !Hit.Body->Record->Component->CanTrackOverlaps())
		{
			continue;
		}
		FHitResult& Result = OutHits[OutHits.Add(MakeHitResult(Hit, Start, End, false))];
		if (!Hit.bStartPenetrating)
		{
			Result.Normal = Result.ImpactNormal;
		}
		if (Result.bBlockingHit)
		{
			break;
		}
	}
}

namespace
{
	/** A component's overlaps: other query bodies whose pair response is Overlap. */
	struct FOverlapResponse
	{
		const FPhysicsBodyRecord* Record;
		uint32 TypeBit;

		/** An Overlap pair needs one side to answer the other's object type with Overlap (see the proxies' bits). */
		bool MayAnswer(const btBroadphaseProxy& Proxy) const
		{
			return (Record->OverlapChannels & static_cast<uint32>(Proxy.m_collisionFilterGroup)) != 0 || (static_cast<uint32>(Proxy.m_collisionFilterMask) & TypeBit) != 0;
		}
		ECollisionResponse operator()(const FPhysicsBody& Other) const
		{
			const FPhysicsBodyRecord& OtherRecord = *Other.Record;
			return &OtherRecord != Record && OtherRecord.HasQuery() && Record->PairResponse(OtherRecord) == ECR_Overlap ? ECR_Overlap : ECR_Ignore;
		}
	};
}

void FPhysSceneImpl::FindComponentOverlaps(const UPrimitiveComponent* Component, TArray<FOverlapInfo>& OutOverlaps) const
{
	OutOverlaps.Reset();
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record || !CanOverlapAnything(*Record))
	{
		return;
	}
	const FOverlapResponse Respond{ Record, static_cast<uint32>(FPhysSceneImpl::QueryGroupOf(*Record)) };
	btCollisionWorld& CollisionWorld = const_cast<btDiscreteDynamicsWorld&>(DynamicsWorld);
	TArray<FRawHit>& Found = ScratchRaw;
	Found.Reset();
	for (const FBodyPtr& Body : Record->Bodies)
	{
		TContactCallback<FOverlapResponse> Callback(Respond, Body->Rigid.get(), true, ScratchStart);
		TContactSearch<TContactCallback<FOverlapResponse>>(CollisionWorld, *Body->Rigid, Callback).Run();
		for (const FRawHit& Hit : Callback.Hits)
		{
			const bool bSeen = Found.ContainsByPredicate([&Hit](const FRawHit& Each) { return Each.Body->Record == Hit.Body->Record; });
			if (!bSeen && Hit.Body->Record->Component->CanTrackOverlaps())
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

namespace
{
	/** Blocking geometry a probe of an object type and responses would meet. */
	struct FEncroachResponse
	{
		const FPhysicsBodyRecord& Probe;
		const AActor* IgnoreActor;
		bool MayAnswer(const btBroadphaseProxy&) const { return true; }
		ECollisionResponse operator()(const FPhysicsBody& Other) const
		{
			const FPhysicsBodyRecord& OtherRecord = *Other.Record;
			if (!OtherRecord.HasQuery() || (IgnoreActor && OtherRecord.Component->GetOwner() == IgnoreActor))
			{
				return ECR_Ignore;
			}
			return Probe.PairResponse(OtherRecord) == ECR_Block ? ECR_Block : ECR_Ignore;
		}
	};
}

bool FPhysSceneImpl::IsEncroaching(const FKAggregateGeom& ScaledGeom, const FTransform& Pose, ECollisionChannel ObjectType, const FCollisionResponseContainer& Responses, const AActor* IgnoreActor) const
{
	FPhysicsBodyRecord Probe;
	Probe.ObjectType = ObjectType;
	Probe.Responses = Responses;
	Probe.Enabled = ECollisionEnabled::QueryOnly;
	FPhysicsBody Body;
	Body.Record = &Probe;
	if (!BuildShape(Probe, Body, ScaledGeom, false))
	{
		return false;
	}
	btCollisionObject Object;
	Object.setCollisionShape(Body.Shape);
	Object.setWorldTransform(ToBt(Pose));
	const FEncroachResponse Respond{ Probe, IgnoreActor };
	TContactCallback<FEncroachResponse> Callback(Respond, &Object, false, ScratchStart);
	const_cast<btDiscreteDynamicsWorld&>(DynamicsWorld).contactTest(&Object, Callback);
	return Callback.Hits.Num() > 0;
}
