// Bodies: building a primitive's bodies, rebuilding and removing them, following the component's moves and collision
// settings, and reading and changing their state.

#include "PhysicsEngine/Bullet/PhysSceneImpl.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"
#include "Math/UnrealMathUtility.h"

DEFINE_LOG_CATEGORY_STATIC(LogPhysBodies, Log, All);

namespace
{
	// The words each body's Bullet object carries for the pair filter (see WriteFilterWords).
	constexpr int32 TypeMask = 31;
	// Bits 0 to 4 hold the object type (0 to 31), bit 5 says dynamic and bit 6 says physics: a
	// dynamic physics body of type 5 carries 5 + 32 + 64 = 101.
	constexpr int32 DynamicFlag = 1 << 5;
	constexpr int32 PhysicsFlag = 1 << 6;

	/** The filter as the records state it, for pairs the words cannot decide. */
	bool RecordsMakeContacts(const btCollisionObject* Object0, const btCollisionObject* Object1)
	{
		const FPhysicsBody* Body0 = BodyOf(Object0);
		const FPhysicsBody* Body1 = BodyOf(Object1);
		// Several bodies under one record do not touch each other; joints are what holds them
		// together.
		if (!Body0 || !Body1 || Body0->Record == Body1->Record)
		{
			return false;
		}
		const FPhysicsBodyRecord& Record0 = *Body0->Record;
		const FPhysicsBodyRecord& Record1 = *Body1->Record;
		// Two bodies that no force can move have nothing to solve, whatever their responses say.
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

	/** Each dynamic body of the primitive that the index names: that one, or all for -1; a single body answers any. */
	template <typename VisitType>
	void ForEachNamedBody(UPrimitiveComponent* Component, int32 BodyIndex, const VisitType& Visit)
	{
		FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
		// Static, kinematic and parked bodies are passed over silently, so changes aimed at them
		// have no effect.
		if (!Record || Record->Kind != EBodyKind::Dynamic)
		{
			return;
		}
		for (FBodyPtr& Body : Record->Bodies)
		{
			if (BodyIndex < 0 || Body->Index == BodyIndex || Record->Bodies.Num() == 1)
			{
				Visit(*Body);
			}
		}
	}
}

bool FPhysPairFilter::needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const
{
	// Bullet asks this of every pair of boxes that overlap, each step: the bodies' words answer without the records.
	const btCollisionObject* Object0 = static_cast<const btCollisionObject*>(Proxy0->m_clientObject);
	const btCollisionObject* Object1 = static_cast<const btCollisionObject*>(Proxy1->m_clientObject);
	const int32 Flags0 = Object0->getUserIndex2();
	const int32 Flags1 = Object1->getUserIndex2();
	// Both sides need physics, but one dynamic side is enough: words 101 and 64 pass, while 64 and
	// 64 (two bodies at rest) fail.
	if (!(Flags0 & PhysicsFlag) || !(Flags1 & PhysicsFlag) || !((Flags0 | Flags1) & DynamicFlag))
	{
		return false;
	}
	const uint32 Blocks0 = static_cast<uint32>(Object0->getUserIndex());
	const uint32 Blocks1 = static_cast<uint32>(Object1->getUserIndex());
	// Blocking has to be mutual. Each side's set of blocked channels is tested at the bit of the
	// other's object type, so one side that ignores or overlaps is enough to refuse the pair.
	if (!(Blocks0 & (1u << (Flags1 & TypeMask))) || !(Blocks1 & (1u << (Flags0 & TypeMask))))
	{
		return false;
	}
	// Bodies of one primitive, or of one actor, may not touch: only the records can tell.
	if (Object0->getUserIndex3() == Object1->getUserIndex3())
	{
		// Two different owners may share the low 32 bits of their addresses. That costs just the
		// slower path, since the records compare the full pointers.
		return RecordsMakeContacts(Object0, Object1);
	}
	return true;
}

// Copies into the Bullet object what the pair filter needs from the record. The words are a
// snapshot: whenever the record's responses, type, kind or mode change, this must run again before
// pairs are looked for, or the filter decides by the old settings.
void FPhysSceneImpl::WriteFilterWords(const FPhysicsBodyRecord& Record, btCollisionObject& Object)
{
	uint32 Blocks = 0;
	for (int32 Channel = 0; Channel < 32; ++Channel)
	{
		if (Record.Responses.GetResponse(static_cast<ECollisionChannel>(Channel)) == ECR_Block)
		{
			Blocks |= 1u << Channel;
		}
	}
	// Equal owners are all that matters here, so the low half of the owner's address is enough.
	const AActor* Owner = Record.Component ? Record.Component->GetOwner() : nullptr;
	Object.setUserIndex(static_cast<int32>(Blocks));
	Object.setUserIndex2((static_cast<int32>(Record.ObjectType) & TypeMask) | (Record.Kind == EBodyKind::Dynamic ? DynamicFlag : 0) | (Record.HasPhysics() ? PhysicsFlag : 0));
	Object.setUserIndex3(static_cast<int32>(static_cast<uint32>(reinterpret_cast<uintptr_t>(Owner))));
	// Before the body is in the world there is no proxy, and AddBodyToWorld passes the same group
	// and mask itself. They describe overlaps for queries; contact pairs are decided from the
	// three words above.
	if (btBroadphaseProxy* Proxy = Object.getBroadphaseHandle())
	{
		Proxy->m_collisionFilterGroup = QueryGroupOf(Record);
		Proxy->m_collisionFilterMask = QueryMaskOf(Record);
	}
}

// Building and removing

EBodyKind FPhysSceneImpl::KindFor(const UPrimitiveComponent* Component)
{
	// Simulation needs the flag, physics collision and a mobility other than Static together. If
	// one is lacking, the mobility alone chooses between static and kinematic.
	if (Component->BodyInstance.bSimulatePhysics && Component->IsPhysicsCollisionEnabled() && Component->Mobility != EComponentMobility::Static)
	{
		return EBodyKind::Dynamic;
	}
	return Component->Mobility == EComponentMobility::Static ? EBodyKind::Static : EBodyKind::Kinematic;
}

void FPhysSceneImpl::ReadCollision(FPhysicsBodyRecord& Record)
{
	// A record in the scene is tallied by its new settings; one being built is tallied once it is in.
	const bool bTallied = Record.bCountedForOverlaps;
	if (bTallied)
	{
		// Taken off while the record still holds its old type and overlap channels; after the
		// overwrite the wrong counters would go down.
		TallyOverlaps(Record, -1);
	}
	const UPrimitiveComponent* Component = Record.Component;
	Record.Enabled = Component->GetCollisionEnabled();
	Record.ObjectType = Component->GetCollisionObjectType();
	Record.Responses = Component->GetCollisionResponseToChannels();
	Record.OverlapChannels = 0;
	for (int32 Channel = 0; Channel < 32; ++Channel)
	{
		if (Record.Responses.GetResponse(static_cast<ECollisionChannel>(Channel)) == ECR_Overlap)
		{
			Record.OverlapChannels |= 1u << Channel;
		}
	}
	// A record switched to no collision stays out of the tallies, and one that was not counted
	// before is not added here; SwitchParked does that.
	if (bTallied && Record.HasQuery())
	{
		TallyOverlaps(Record, 1);
	}
}

// Adds (Sign 1) or takes off (Sign -1) one record in the scene-wide counters that
// CanOverlapAnything reads. Additions and removals must pair up with unchanged type and channels
// in between, which bCountedForOverlaps helps the callers keep to.
void FPhysSceneImpl::TallyOverlaps(FPhysicsBodyRecord& Record, int32 Sign)
{
	const int32 Type = static_cast<int32>(Record.ObjectType) & 31;
	QueryRecordsOfType[Type] += Sign;
	// The mask bit mirrors whether the counter is above zero: with two records of type 3, removing
	// one leaves bit 3 set and removing the second clears it.
	QueryTypesPresent = QueryRecordsOfType[Type] > 0 ? QueryTypesPresent | (1u << Type) : QueryTypesPresent & ~(1u << Type);
	for (int32 Channel = 0; Channel < 32; ++Channel)
	{
		if (Record.OverlapChannels & (1u << Channel))
		{
			OverlapAnswersTo[Channel] += Sign;
		}
	}
	Record.bCountedForOverlaps = Sign > 0;
}

bool FPhysSceneImpl::CanOverlapAnything(const FPhysicsBodyRecord& Record) const
{
	// A pair overlaps only when one side answers the other's object type with Overlap and the other does not ignore it.
	if (!Record.HasQuery())
	{
		return false;
	}
	// The record's own tally counts too, so true means an overlap is possible, while false rules
	// it out and lets a caller skip the search.
	return (Record.OverlapChannels & QueryTypesPresent) != 0 || OverlapAnswersTo[static_cast<int32>(Record.ObjectType) & 31] > 0;
}

int32 FPhysSceneImpl::QueryGroupOf(const FPhysicsBodyRecord& Record)
{
	// One bit per object type, so type 4 gives 16. The shift is unsigned because type 31 lands on
	// the sign bit. Without query collision the group is 0 and matches no mask.
	return Record.HasQuery() ? static_cast<int32>(1u << (static_cast<uint32>(Record.ObjectType) & 31u)) : 0;
}

int32 FPhysSceneImpl::QueryMaskOf(const FPhysicsBodyRecord& Record)
{
	return Record.HasQuery() ? static_cast<int32>(Record.OverlapChannels) : 0;
}

void FPhysSceneImpl::AddBodyToWorld(FPhysicsBodyRecord& Record, FPhysicsBody& Body)
{
	// Adding finds the body's pairs at once, so the filter's words come first.
	WriteFilterWords(Record, *Body.Rigid);
	// Overlap group and mask are given here since the proxy is made by this call.
	DynamicsWorld.addRigidBody(Body.Rigid.get(), QueryGroupOf(Record), QueryMaskOf(Record));
	if (Record.Kind == EBodyKind::Dynamic)
	{
		Body.Rigid->activate(true);
	}
}

// Builds a record in slab memory and hands it arrays emptied by FreeRecord, so that adding and
// removing primitives again and again reuses their allocations.
FPhysicsBodyRecord* FPhysSceneImpl::MakeRecord()
{
	FPhysicsBodyRecord* Record = new (RecordSlab.Allocate()) FPhysicsBodyRecord();
	if (SpareBodyArrays.Num() > 0)
	{
		Record->Bodies = SpareBodyArrays.Pop();
	}
	if (SpareShapeArrays.Num() > 0)
	{
		Record->Shapes = SpareShapeArrays.Pop();
	}
	return Record;
}

// Destroys a record and saves its arrays for MakeRecord. It touches neither the Bullet world nor
// the scene's lists, so the caller must have taken the record out of both first.
void FPhysSceneImpl::FreeRecord(FPhysicsBodyRecord* Record)
{
	// Shapes go before the bodies that used them, as the record's own destruction has it.
	Record->Meshes.Reset();
	Record->Shapes.Reset();
	for (FBodyPtr& Body : Record->Bodies)
	{
		Body->ConvexParts.Reset();
		// Moved out before the body is destroyed, for MakeBody to hand to the next one.
		SpareConvexParts.Add(std::move(Body->ConvexParts));
	}
	Record->Bodies.Reset();
	SpareShapeArrays.Add(std::move(Record->Shapes));
	SpareBodyArrays.Add(std::move(Record->Bodies));
	// Slab memory came through placement new, so the destructor is called by hand before the slot
	// is given back.
	Record->~FPhysicsBodyRecord();
	RecordSlab.Release(Record);
}

FBodyPtr FPhysSceneImpl::MakeBody()
{
	// The deleter is given the slab the body came from, so the pointer can be dropped anywhere
	// without naming the scene.
	FBodyPtr Body(new (BodySlab.Allocate()) FPhysicsBody(), FBodyDeleter{ &BodySlab });
	if (SpareConvexParts.Num() > 0)
	{
		Body->ConvexParts = SpareConvexParts.Pop();
	}
	return Body;
}

// Builds the bodies of a registered, colliding component and links them up: geometry, record,
// settings, shape, Bullet body, world, then the component's pointer, tallies, lists and joints. A
// second call while a record exists does nothing, so callers need not check first.
void FPhysSceneImpl::AddPrimitive(UPrimitiveComponent* Component)
{
	if (!Component || Component->PhysicsRecord || !Component->IsRegistered() || !Component->IsCollisionEnabled())
	{
		return;
	}
	const FTransform ComponentTransform = Component->GetComponentTransform();
	// Shared by all calls, so the geometry is good only until the next primitive is built.
	FKAggregateGeom& Geom = ScratchGeom;
	Component->GetScaledBodyGeometry(Geom, ComponentTransform.GetScale3D());
	if (Geom.IsEmpty())
	{
		return;
	}
	FPhysicsBodyRecord* Record = MakeRecord();
	Record->Component = Component;
	Record->Serial = NextSerial++;
	Record->Kind = KindFor(Component);
	// The scale is baked into the shapes; MovePrimitive compares against this to tell when they
	// must be built anew.
	Record->BuiltScale = ComponentTransform.GetScale3D();
	Record->LastWritten = ComponentTransform;
	ReadCollision(*Record);
	// A body without simple shapes cannot move dynamically.
	if (Record->Kind == EBodyKind::Dynamic && Geom.GetElementCount() == 0)
	{
		UE_LOG(LogPhysBodies, Warning, TEXT("%s has only triangle-mesh collision and cannot simulate; it stays kinematic"), *Component->GetName());
		Record->Kind = EBodyKind::Kinematic;
	}

	// The ragdoll path is tried first for dynamic records. When it declines, the primitive gets
	// one body from its whole geometry.
	const bool bRagdoll = Record->Kind == EBodyKind::Dynamic && AddRagdoll(*Record);
	if (!bRagdoll)
	{
		FBodyPtr Body = MakeBody();
		Body->Record = Record;
		Body->Index = 0;
		if (!BuildShape(*Record, *Body, Geom, Record->Kind != EBodyKind::Dynamic))
		{
			// Neither the component nor a scene list points to the record yet, so freeing it
			// undoes the whole attempt.
			FreeRecord(Record);
			return;
		}
		// Built with zero mass and no motion state: ApplyBodySettings sets the real mass of a
		// dynamic body, and the pose is written by hand below.
		btRigidBody::btRigidBodyConstructionInfo Info(0.f, nullptr, Body->Shape, btVector3(0, 0, 0));
		Body->Rigid = MakeRigid(Info);
		btRigidBody& Rigid = *Body->Rigid;
		Rigid.setUserPointer(Body.get());
		Rigid.setWorldTransform(ToBt(ComponentTransform));
		// Bullet works out a kinematic body's velocity from the gap between its interpolation and
		// world transforms. Left at the origin, the first would make a new body seem to rush in
		// from there.
		Rigid.setInterpolationWorldTransform(Rigid.getWorldTransform());
		switch (Record->Kind)
		{
		case EBodyKind::Static:
			Rigid.setCollisionFlags(Rigid.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
			break;
		case EBodyKind::Kinematic:
			Rigid.setCollisionFlags(Rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
			// A kinematic body is moved from outside, so Bullet must not put it to sleep for lack
			// of motion.
			Rigid.setActivationState(DISABLE_DEACTIVATION);
			break;
		case EBodyKind::Dynamic:
			break;
		}
		// Has to precede the adding: Bullet takes a body with zero mass for static and would leave
		// it out of the bodies it moves, and it applies world gravity on adding unless the body's
		// flag already forbids it.
		ApplyBodySettings(*Record, *Body);
		AddBodyToWorld(*Record, *Body);
		Record->Bodies.Add(std::move(Body));
	}
	Component->PhysicsRecord = Record;
	if (Record->HasQuery())
	{
		TallyOverlaps(*Record, 1);
	}
	if (Record->Kind == EBodyKind::Dynamic)
	{
		DynamicRecords.Add(Record);
	}
	Records.Add(Record);
	// Comes last, once the component leads to its finished record and bodies.
	RebuildJointsOf(Component);
}

// Undoes AddPrimitive in an order that leaves no pointer behind: joints go before the bodies they
// tie, bodies leave the world, the scene's lists drop them, and the memory is freed at the end.
// Without a record it does nothing.
void FPhysSceneImpl::RemovePrimitive(UPrimitiveComponent* Component)
{
	FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return;
	}
	DetachJointsOf(Component);
	RemoveRagdollJoints(*Record);
	for (FBodyPtr& Body : Record->Bodies)
	{
		DynamicsWorld.removeRigidBody(Body->Rigid.get());
	}
	for (FContactTouch& Touch : Touches)
	{
		if ((Touch.Bodies[0] && Touch.Bodies[0]->Record == Record) || (Touch.Bodies[1] && Touch.Bodies[1]->Record == Record))
		{
			// The entry is blanked in place, so Touches keeps its length. Both sides go, since a
			// touch with one body gone means nothing for the other.
			Touch.Bodies[0] = Touch.Bodies[1] = nullptr;
		}
	}
	KinematicMoves.RemoveAll([Record](const FPhysicsBody* Body) { return Body->Record == Record; });
	ForcedBodies.RemoveAll([Record](const FPhysicsBody* Body) { return Body->Record == Record; });
	// A parked record has already been taken off the tallies; the flag stops it from being
	// subtracted twice.
	if (Record->bCountedForOverlaps)
	{
		TallyOverlaps(*Record, -1);
	}
	Records.Remove(Record);
	DynamicRecords.Remove(Record);
	Component->PhysicsRecord = nullptr;
	FreeRecord(Record);
}

void FPhysSceneImpl::RecreatePrimitive(UPrimitiveComponent* Component)
{
	if (!Component)
	{
		return;
	}
	const FPhysicsBody* Old = FindBody(Component, 0);
	const bool bWasDynamic = Old && Old->Record->Kind == EBodyKind::Dynamic;
	// Copied by value, because removing the primitive destroys the body that Old points to. Old
	// must not be used after that.
	const btVector3 LinearVelocity = Old ? Old->Rigid->getLinearVelocity() : btVector3(0, 0, 0);
	const btVector3 AngularVelocity = Old ? Old->Rigid->getAngularVelocity() : btVector3(0, 0, 0);
	RemovePrimitive(Component);
	AddPrimitive(Component);
	FPhysicsBody* New = FindBody(Component, 0);
	// The new record may be missing or of another kind, for instance after simulation was switched
	// off; the velocities then have no place to go.
	if (bWasDynamic && New && New->Record->Kind == EBodyKind::Dynamic)
	{
		New->Rigid->setLinearVelocity(LinearVelocity);
		New->Rigid->setAngularVelocity(AngularVelocity);
	}
}

// Following the component

void FPhysSceneImpl::MovePrimitive(UPrimitiveComponent* Component, ETeleportType Teleport)
{
	// Parked records are moved like the others, so a pooled body is already in the right place
	// when its collision comes back.
	FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return;
	}
	const FTransform ComponentTransform = Component->GetComponentTransform();
	// Shapes cannot be rescaled in place here. With a built scale of 1, a new scale of 1.000005
	// counts as equal and just moves the body, while 1.5 rebuilds it.
	if (!ComponentTransform.GetScale3D().Equals(Record->BuiltScale, 1.e-5f))
	{
		RecreatePrimitive(Component);
		return;
	}
	Record->bLastWrittenPoseValid = false;
	if (Record->bRagdoll)
	{
		MoveRagdoll(*Record, ComponentTransform);
		Record->LastWritten = ComponentTransform;
		return;
	}
	const btTransform Pose = ToBt(ComponentTransform);
	Record->LastWritten = ComponentTransform;
	// Ordinary moves during play are kept as motion for the next step; teleports and moves before
	// play simply place the body.
	const bool bCarryIntoStep = Teleport == ETeleportType::None && World && World->HasBegunPlay();
	for (FBodyPtr& Body : Record->Bodies)
	{
		btRigidBody& Rigid = *Body->Rigid;
		switch (Record->Kind)
		{
		case EBodyKind::Kinematic:
			if (bCarryIntoStep)
			{
				// The first move since the flag was cleared records the start. Moving from A to B
				// and then to C keeps A, so the whole way counts and the body is listed once.
				if (!Body->bHasKinematicFrom)
				{
					Body->bHasKinematicFrom = true;
					Body->KinematicFrom = Rigid.getWorldTransform();
					KinematicMoves.Add(Body.get());
				}
			}
			else
			{
				// A teleport cancels motion still waiting; otherwise the body would be carried
				// from its old place through whatever lies between.
				if (Body->bHasKinematicFrom)
				{
					KinematicMoves.Remove(Body.get());
				}
				Body->bHasKinematicFrom = false;
				Rigid.setInterpolationWorldTransform(Pose);
			}
			Rigid.setWorldTransform(Pose);
			break;
		case EBodyKind::Dynamic:
			Rigid.setWorldTransform(Pose);
			Rigid.setInterpolationWorldTransform(Pose);
			// The other teleport types keep the velocities, so a moving body goes on from its new
			// place at the same speed.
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
		// Refreshes the broadphase box now, so queries made before the next step find the body
		// where it is.
		DynamicsWorld.updateSingleAabb(&Rigid);
	}
}

// Brings the bodies in line with the component's collision settings at the least cost: build when
// there are none, park or unpark when collision goes off or on, rebuild for another change of mode
// or kind, and otherwise just rewrite the filter.
void FPhysSceneImpl::CollisionChanged(UPrimitiveComponent* Component)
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
			AddPrimitive(Component);
		}
		return;
	}
	const EBodyKind Kind = KindFor(Component);
	// The modes differ, so one of the two being NoCollision means a plain switch off or on. A
	// change such as query only to query and physics fails this test and rebuilds.
	if (Kind == Record->Kind && CanPark(*Record) && Enabled != Record->Enabled && (Enabled == ECollisionEnabled::NoCollision || Record->Enabled == ECollisionEnabled::NoCollision))
	{
		SwitchParked(*Record);
		return;
	}
	if (Enabled != Record->Enabled || Kind != Record->Kind)
	{
		RecreatePrimitive(Component);
		return;
	}
	const ECollisionChannel OldType = Record->ObjectType;
	// A copy, not a reference, because ReadCollision overwrites the record's responses next.
	const FCollisionResponseContainer OldResponses = Record->Responses;
	ReadCollision(*Record);
	if (OldType != Record->ObjectType || OldResponses != Record->Responses)
	{
		for (FBodyPtr& Body : Record->Bodies)
		{
			WriteFilterWords(*Record, *Body->Rigid);
		}
		// Pairs were filtered with the old settings: filter them again.
		for (FBodyPtr& Body : Record->Bodies)
		{
			// Bullet's refresh drops the pairs and makes a new proxy with the group and mask of
			// the old one, so the loop above must have written those first.
			DynamicsWorld.refreshBroadphaseProxy(Body->Rigid.get());
		}
	}
}

bool FPhysSceneImpl::CanPark(const FPhysicsBodyRecord& Record) const
{
	// Parked bodies stay in the world, so a dynamic one would go on falling with nothing to stop
	// it.
	if (Record.Kind == EBodyKind::Dynamic || Record.bRagdoll)
	{
		return false;
	}
	for (const FPhysJointHandle* Joint : Joints)
	{
		// A jointed primitive goes the way of the rebuild instead, which detaches and remakes its
		// joints.
		if (Joint->Components[0] == Record.Component || Joint->Components[1] == Record.Component)
		{
			return false;
		}
	}
	return true;
}

void FPhysSceneImpl::SwitchParked(FPhysicsBodyRecord& Record)
{
	// Pooled actors switch collision off and on each use: their bodies stay built and in the world, out of every
	// pair and query while parked, so the switch builds nothing.
	ReadCollision(Record);
	// Switching off was tallied inside ReadCollision; switching on is not, as the record was
	// uncounted while parked.
	if (!Record.bCountedForOverlaps && Record.HasQuery())
	{
		TallyOverlaps(Record, 1);
	}
	btOverlappingPairCache* Pairs = DynamicsWorld.getBroadphase()->getOverlappingPairCache();
	for (FBodyPtr& Body : Record.Bodies)
	{
		// Written before the pairs are touched, so that a search for new ones is filtered by the
		// new settings.
		WriteFilterWords(Record, *Body->Rigid);
		if (Record.Enabled == ECollisionEnabled::NoCollision)
		{
			if (btBroadphaseProxy* Proxy = Body->Rigid->getBroadphaseHandle())
			{
				// Pairs found earlier go at once, along with the contact data Bullet keeps for
				// them, instead of lasting until the boxes part.
				Pairs->cleanProxyFromPairs(Proxy, &Dispatcher);
			}
			if (Body->bHasKinematicFrom)
			{
				// Motion waiting for the next step is dropped, or the parked body would still be
				// swept along its path.
				KinematicMoves.Remove(Body.get());
				Body->bHasKinematicFrom = false;
			}
		}
		else if (Record.HasPhysics())
		{
			// Pairs are found as the body moves; a body switched on in place needs them now, found again where it is.
			if (btBroadphaseProxy* Proxy = Body->Rigid->getBroadphaseHandle())
			{
				btVector3 Min;
				btVector3 Max;
				Body->Rigid->getAabb(Min, Max);
				Broadphase.setAabbForceUpdate(Proxy, Min, Max, &Dispatcher);
			}
		}
	}
	if (Record.Enabled == ECollisionEnabled::NoCollision)
	{
		for (FContactTouch& Touch : Touches)
		{
			if ((Touch.Bodies[0] && Touch.Bodies[0]->Record == &Record) || (Touch.Bodies[1] && Touch.Bodies[1]->Record == &Record))
			{
				// The bodies live on, but touches noted before the switch must not outlast it.
				Touch.Bodies[0] = Touch.Bodies[1] = nullptr;
			}
		}
		ForcedBodies.RemoveAll([&Record](const FPhysicsBody* Body) { return Body->Record == &Record; });
	}
}

// Settings

float FPhysSceneImpl::ComputeMass(const UPrimitiveComponent* Component, const FPhysicsBody& Body) const
{
	// The first source that applies wins: the override, then the asset's mass, then a guess from
	// the volume. MassScale multiplies whichever was chosen.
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
		// Grows more slowly than the volume, so large bodies do not become extremely heavy: a cube
		// of 100 cm has 1,000,000 cm3, which gives 1000 to the power 0.75, about 178 kg.
		Mass = FMath::Pow(Body.VolumeCm3 * 0.001f, 0.75f);
	}
	// The floor matters because Bullet treats zero mass as immovable; a MassScale of 0 still
	// leaves 0.001 kg.
	return FMath::Max(Mass * Instance.MassScale, 0.001f);
}

// Writes material, mass, damping and gravity into a body, both while it is built and when settings
// change later. Non-dynamic bodies take just friction and restitution.
void FPhysSceneImpl::ApplyBodySettings(FPhysicsBodyRecord& Record, FPhysicsBody& Body)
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
		// Set before gravity, since Bullet turns the gravity acceleration into a force with the
		// mass the body has at that moment.
		Rigid.setMassProps(Body.Mass, Inertia);
		Rigid.updateInertiaTensor();
	}
	Rigid.setDamping(ToBtDamping(Instance.LinearDamping), ToBtDamping(Instance.AngularDamping));
	if (Instance.bEnableGravity)
	{
		// The flag decides whether the world may set gravity on this body later; the call after it
		// sets the value in use now. Both must change together.
		Rigid.setFlags(Rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
		Rigid.setGravity(DynamicsWorld.getGravity());
	}
	else
	{
		Rigid.setFlags(Rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
		Rigid.setGravity(btVector3(0, 0, 0));
	}
}

void FPhysSceneImpl::UpdateBodySettings(UPrimitiveComponent* Component)
{
	FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return;
	}
	for (FBodyPtr& Body : Record->Bodies)
	{
		ApplyBodySettings(*Record, *Body);
	}
}

float FPhysSceneImpl::GetMass(const UPrimitiveComponent* Component) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record)
	{
		return 0.f;
	}
	float Mass = 0.f;
	for (const FBodyPtr& Body : Record->Bodies)
	{
		// ApplyBodySettings leaves Mass unset on static and kinematic bodies, so theirs is worked
		// out on demand.
		Mass += Record->Kind == EBodyKind::Dynamic ? Body->Mass : ComputeMass(Component, *Body);
	}
	return Mass;
}

// State

FPhysicsBody* FPhysSceneImpl::FindBody(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	// A parked primitive looks as if it had no body, which keeps the state readers from reporting
	// on collision that is switched off.
	if (!Record || Record->Bodies.Num() == 0 || Record->IsParked())
	{
		return nullptr;
	}
	// An index out of range falls back to the first body: both 7 and -1 on a three-body record
	// give body 0. Changes differ, as there -1 reaches all three and 7 none.
	return Record->Bodies.IsValidIndex(BodyIndex) ? Record->Bodies[BodyIndex].get() : Record->Bodies[0].get();
}

// Applies one kind of change to the named dynamic bodies. Velocities and impulses act at once;
// forces and torques are summed on the body, which is then listed in ForcedBodies for later use.
void FPhysSceneImpl::ChangeBodies(UPrimitiveComponent* Component, int32 BodyIndex, EBodyChange Change, const FVector& Value, const FVector& Location)
{
	ForEachNamedBody(Component, BodyIndex, [&](FPhysicsBody& Body) {
		btRigidBody& Rigid = *Body.Rigid;
		switch (Change)
		{
		case EBodyChange::SetLinearVelocity:
			Rigid.setLinearVelocity(ToBtVelocity(Value));
			break;
		case EBodyChange::AddLinearVelocity:
		// Both add to the velocity directly, so the mass plays no part, unlike an impulse.
		case EBodyChange::VelocityChange:
			Rigid.setLinearVelocity(Rigid.getLinearVelocity() + ToBtVelocity(Value));
			break;
		case EBodyChange::SetAngularVelocity:
			Rigid.setAngularVelocity(ToBtAngularVelocity(Value));
			break;
		case EBodyChange::AddAngularVelocity:
			Rigid.setAngularVelocity(Rigid.getAngularVelocity() + ToBtAngularVelocity(Value));
			break;
		case EBodyChange::Impulse:
			Rigid.applyCentralImpulse(ToBtImpulse(Value));
			break;
		case EBodyChange::ImpulseAtLocation:
			// Bullet expects the point relative to the centre of mass, not in world space. The
			// offset is also what makes the impulse spin the body.
			Rigid.applyImpulse(ToBtImpulse(Value), ToBtPosition(Location) - Rigid.getCenterOfMassPosition());
			break;
		case EBodyChange::Force:
			Body.PendingForce += ToBtForce(Value);
			break;
		case EBodyChange::Acceleration:
			// Force is mass times acceleration, so the same value speeds up light and heavy bodies
			// alike.
			Body.PendingForce += ToBtVelocity(Value) * Body.Mass;
			break;
		case EBodyChange::ForceAtLocation:
			Body.PendingForcesAtPoint.Add({ ToBtForce(Value), ToBtPosition(Location) });
			break;
		case EBodyChange::Torque:
			Body.PendingTorque += ToBtTorque(Value);
			break;
		case EBodyChange::AngularAcceleration:
		{
			// The torque that gives this angular acceleration: the inertia about each of the body's axes.
			const btMatrix3x3& Basis = Rigid.getWorldTransform().getBasis();
			// A vector times a matrix uses the transpose in Bullet, which turns the world-space
			// value into the body's own axes, where the inertia is one number per axis.
			const btVector3 Local = ToBtAngularVelocity(Value) * Basis;
			const btVector3& Inertia = Rigid.getLocalInertia();
			// With inertia (2, 4, 6) and a local acceleration of (1, 0, 0.5), the local torque is
			// (2, 0, 3); the basis then turns it back to world space.
			Body.PendingTorque += Basis * btVector3(Local.x() * Inertia.x(), Local.y() * Inertia.y(), Local.z() * Inertia.z());
			break;
		}
		}
		const bool bForce = Change == EBodyChange::Force || Change == EBodyChange::Acceleration || Change == EBodyChange::ForceAtLocation
			|| Change == EBodyChange::Torque || Change == EBodyChange::AngularAcceleration;
		// The flag keeps a body from being listed twice when several forces reach it before they
		// are used.
		if (bForce && !Body.bHasPendingForces)
		{
			Body.bHasPendingForces = true;
			ForcedBodies.Add(&Body);
		}
		// A sleeping body would not respond to the change, so it is woken whichever kind it was.
		Rigid.activate(true);
	});
}

FVector FPhysSceneImpl::GetLinearVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	const FPhysicsBody* Body = FindBody(Component, BodyIndex);
	// Kinematic bodies report zero even while they are being moved, since just dynamic ones have a
	// velocity of their own here.
	return Body && Body->Record->Kind == EBodyKind::Dynamic ? FromBtVelocity(Body->Rigid->getLinearVelocity()) : FVector::ZeroVector;
}

FVector FPhysSceneImpl::GetAngularVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	const FPhysicsBody* Body = FindBody(Component, BodyIndex);
	return Body && Body->Record->Kind == EBodyKind::Dynamic ? FromBtAngularVelocity(Body->Rigid->getAngularVelocity()) : FVector::ZeroVector;
}

void FPhysSceneImpl::Wake(UPrimitiveComponent* Component, int32 BodyIndex)
{
	ForEachNamedBody(Component, BodyIndex, [](FPhysicsBody& Body) { Body.Rigid->activate(true); });
}

void FPhysSceneImpl::Sleep(UPrimitiveComponent* Component, int32 BodyIndex)
{
	ForEachNamedBody(Component, BodyIndex, [](FPhysicsBody& Body) {
		// Cleared first, so the body does not take up its old motion when something wakes it.
		Body.Rigid->setLinearVelocity(btVector3(0, 0, 0));
		Body.Rigid->setAngularVelocity(btVector3(0, 0, 0));
		Body.Rigid->setActivationState(ISLAND_SLEEPING);
	});
}

bool FPhysSceneImpl::IsAwake(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	const FPhysicsBody* Body = FindBody(Component, BodyIndex);
	return Body && Body->Record->Kind == EBodyKind::Dynamic && Body->Rigid->isActive();
}

int32 FPhysSceneImpl::FindBodyIndex(const UPrimitiveComponent* Component, FName BoneName) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	// Single-body primitives, and those with no record, answer 0, whatever bone is asked for.
	if (!Record || !Record->bRagdoll)
	{
		return 0;
	}
	if (!BoneName.IsNone())
	{
		for (const FBodyPtr& Body : Record->Bodies)
		{
			if (Body->BoneName == BoneName)
			{
				return Body->Index;
			}
		}
	}
	// No bone name, or a bone without a body, leads to the root body, so the caller gets a usable
	// index.
	return Record->RootBody;
}

bool FPhysSceneImpl::GetBroadphaseBounds(const UPrimitiveComponent* Component, FBox& OutBounds) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	if (!Record || Record->Bodies.Num() == 0 || Record->IsParked())
	{
		return false;
	}
	// Starts as an empty box, so the first body's box sets the bounds and the others widen them.
	// When the function returns false, the caller's box is left as it was.
	OutBounds = FBox(ForceInit);
	for (const FBodyPtr& Body : Record->Bodies)
	{
		btVector3 Min;
		btVector3 Max;
		// Worked out from the shape at its present pose, not read back from the broadphase.
		Body->Rigid->getAabb(Min, Max);
		OutBounds += FBox(FromBtPosition(Min), FromBtPosition(Max));
	}
	return true;
}

bool FPhysSceneImpl::GetBodyTransform(const UPrimitiveComponent* Component, int32 BodyIndex, FTransform& OutTransform) const
{
	const FPhysicsBody* Body = FindBody(Component, BodyIndex);
	if (!Body)
	{
		return false;
	}
	// Bullet poses have no scale, and the component's is already in the shapes, hence the scale of
	// one.
	OutTransform = FromBt(Body->Rigid->getWorldTransform(), FVector::OneVector);
	return true;
}
