// The step: the scene's Bullet world, a frame divided into equal substeps with kinematic moves, handles and forces
// applied in each, the contacts of the step gathered per pair of bodies, the write-back of the moved bodies into
// their components, and the physics hits raised afterwards.

#include "PhysicsEngine/Bullet/PhysSceneImpl.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsEngine/PhysicsSettings.h"

#include <algorithm>
#include <iterator>

namespace
{
	/**
	 * Bullet's default pools hold 4096 contact manifolds and collision algorithms (about 4.4 MB, most of a level
	 * load). The game's scenes keep a few hundred bodies; a pool that runs out takes more from the heap.
	 */
	btDefaultCollisionConstructionInfo GameCollisionPools()
	{
		btDefaultCollisionConstructionInfo Info;
		Info.m_defaultMaxPersistentManifoldPoolSize = 1024;
		Info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
		return Info;
	}

	btTransform LerpTransform(const btTransform& A, const btTransform& B, float Alpha)
	{
		btTransform Result;
		// Position is interpolated linearly and rotation along the arc, so equal steps of Alpha
		// turn the body by equal angles.
		Result.setOrigin(A.getOrigin().lerp(B.getOrigin(), Alpha));
		Result.setRotation(A.getRotation().slerp(B.getRotation(), Alpha));
		return Result;
	}

	uint64 HashMix(uint64 Hash, const void* Data, size_t Size)
	{
		const uint8* Bytes = static_cast<const uint8*>(Data);
		for (size_t Index = 0; Index < Size; ++Index)
		{
			// Each byte is mixed in before the multiplication, so the result depends on the order
			// of the bytes as well as on their values.
			Hash = (Hash ^ Bytes[Index]) * 1099511628211ull;
		}
		return Hash;
	}

	uint64 HashFloat(uint64 Hash, btScalar Value)
	{
		// Narrowing to float keeps the hashed width the same whichever precision btScalar has. The
		// bits are hashed, so 0 and -0 give different results.
		float AsFloat = static_cast<float>(Value);
		return HashMix(Hash, &AsFloat, sizeof(AsFloat));
	}
}

// The scene

FPhysSceneImpl::FPhysSceneImpl(UWorld* InWorld)
	: World(InWorld)
	, Configuration(GameCollisionPools())
{
	// Taking the current generation here means the first step rereads profiles only if a
	// configuration was installed after the scene was made.
	ProfileGeneration = UCollisionProfile::Get()->GetGeneration();
	DynamicsWorld.getPairCache()->setOverlapFilterCallback(&PairFilter);
	// Static and kinematic boxes are refreshed when their primitives move; the step refreshes the active ones.
	DynamicsWorld.setForceUpdateAllAabbs(false);
	DynamicsWorld.setGravity(btVector3(0, 0, AppliedGravityZ));
	DynamicsWorld.getSolverInfo().m_numIterations = 10;
	// Results must not depend on anything but the inputs.
	DynamicsWorld.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

FPhysSceneImpl::~FPhysSceneImpl()
{
	// Joints go before the bodies, because a Bullet constraint refers to the bodies it connects.
	for (FPhysJointHandle* Joint : Joints)
	{
		DestroyConstraint(*Joint);
		delete Joint;
	}
	for (FPhysicsBodyRecord* Record : Records)
	{
		RemoveRagdollJoints(*Record);
		for (FBodyPtr& Body : Record->Bodies)
		{
			// The world holds raw pointers to its bodies, so each one must leave it before
			// FreeRecord runs.
			DynamicsWorld.removeRigidBody(Body->Rigid.get());
		}
		// The back pointer is cleared only while it still names this record; a component that
		// already points to another one is left alone.
		if (Record->Component && Record->Component->PhysicsRecord == Record)
		{
			Record->Component->PhysicsRecord = nullptr;
		}
		FreeRecord(Record);
	}
}

FRigidPtr FPhysSceneImpl::MakeRigid(const btRigidBody::btRigidBodyConstructionInfo& Info)
{
	// The body is built in slab memory and its deleter carries the slab's address, so the slab
	// must outlive every pointer returned here.
	return FRigidPtr(new (RigidSlab.Allocate()) btRigidBody(Info), FRigidDeleter{ &RigidSlab });
}

// The step

void FPhysSceneImpl::Step(float DeltaSeconds)
{
	if (DeltaSeconds <= 0.f)
	{
		return;
	}
	RefreshProfiles();
	const FPhysicsSettings& Settings = FPhysicsSettings::Get();
	const float MaxStepSeconds = float(Settings.MaxSubsteps) / Settings.SubstepRate;
	// Time beyond the substep limit is dropped, not carried over. With a rate of 120 and at most 4
	// substeps, a frame of 0.1 seconds simulates only 1/30 of a second.
	const float StepTime = FMath::Min(DeltaSeconds, MaxStepSeconds);
	// At a rate of 120, a frame of 0.02 seconds gives 2.4, so 3 equal substeps of about 0.0067
	// seconds. The small subtraction stops a product such as 2.00001, caused by rounding, from
	// costing a third substep.
	const int32 Substeps = FMath::Max(1, FMath::CeilToInt(StepTime * Settings.SubstepRate - 1.e-4f));
	const float SubstepTime = StepTime / float(Substeps);
	UpdateGravity();
	// The limits as content has them now; nothing changes them during the step.
	for (FPhysicsBodyRecord* Record : DynamicRecords)
	{
		// The limit is converted once per step from degrees to radians, and ClampAngularVelocities
		// reads it after each substep.
		Record->MaxAngularSpeed = FMath::DegreesToRadians(Record->Component->BodyInstance.MaxAngularVelocity);
	}

	// Kinematic bodies moved since the last step travel from where they were to where they are now.
	KinematicTargets.Reset();
	for (FPhysicsBody* Body : KinematicMoves)
	{
		// The targets are copied first because the substep loop overwrites the bodies' world
		// transforms with intermediate poses.
		KinematicTargets.Add(Body->Rigid->getWorldTransform());
	}

	// Slots of the touch table are stamped with the step number, so raising it empties the table
	// without clearing it. It must rise before the first contact of the step is gathered.
	++StepCount;
	Touches.Reset();
	for (int32 Substep = 0; Substep < Substeps; ++Substep)
	{
		const float Alpha0 = float(Substep) / float(Substeps);
		const float Alpha1 = float(Substep + 1) / float(Substeps);
		for (int32 Index = 0; Index < KinematicMoves.Num(); ++Index)
		{
			btRigidBody& Rigid = *KinematicMoves[Index]->Rigid;
			const btTransform& From = KinematicMoves[Index]->KinematicFrom;
			const btTransform& To = KinematicTargets[Index];
			// Bullet derives a kinematic body's velocity from the difference between its
			// interpolation transform and its world transform. In the second of four substeps
			// these are the poses at 0.25 and 0.5 of the way, so bodies it touches are pushed at
			// the true speed.
			Rigid.setInterpolationWorldTransform(LerpTransform(From, To, Alpha0));
			// The last substep takes the target itself, so the body ends exactly where its
			// primitive is, with no interpolation error.
			Rigid.setWorldTransform(Substep + 1 == Substeps ? To : LerpTransform(From, To, Alpha1));
		}
		for (UPhysicsHandleComponent* Handle : Handles)
		{
			// The last argument is the time left in the step, including this substep: with three
			// substeps it is three, two and then one substep long.
			ApplyHandle(Handle, SubstepTime, SubstepTime * float(Substeps - Substep));
		}
		// Bullet clears the applied forces at the end of stepSimulation, so they are applied again
		// before each substep to act over the whole step.
		ApplyPendingForces();
		// With zero as the maximum number of substeps, Bullet advances by exactly the given time
		// in one go and does no subdivision of its own.
		DynamicsWorld.stepSimulation(SubstepTime, 0, SubstepTime);
		ClampAngularVelocities();
		// Contacts are read after every substep, so a touch that begins and ends within the step
		// still counts.
		GatherContacts();
	}
	for (int32 Index = 0; Index < KinematicMoves.Num(); ++Index)
	{
		KinematicMoves[Index]->bHasKinematicFrom = false;
		// Both transforms are now equal, so a body that is not moved again has no velocity in the
		// next step.
		KinematicMoves[Index]->Rigid->setInterpolationWorldTransform(KinematicTargets[Index]);
	}
	KinematicMoves.Reset();
	ClearPendingForces();
	WriteBack();
}

void FPhysSceneImpl::RefreshProfiles()
{
	// A configuration installed while the world lives: every primitive reads its profile again.
	const uint32 Generation = UCollisionProfile::Get()->GetGeneration();
	if (ProfileGeneration == Generation)
	{
		return;
	}
	ProfileGeneration = Generation;
	// The loop walks a copy, so a change to Records inside CollisionChanged cannot disturb the
	// iteration.
	const TArray<FPhysicsBodyRecord*> Current = Records;
	for (FPhysicsBodyRecord* Record : Current)
	{
		CollisionChanged(Record->Component);
	}
}

void FPhysSceneImpl::UpdateGravity()
{
	// Bodies take the world's gravity when they are built; only a change has to reach those already there.
	const float GravityZ = (World ? World->GetGravityZ() : -980.f) * PhysUnits::CmToM;
	// The comparison is exact, so an unchanged gravity costs nothing more. With no world the
	// default of -980 becomes -9.8 in metres.
	if (GravityZ == AppliedGravityZ)
	{
		return;
	}
	AppliedGravityZ = GravityZ;
	DynamicsWorld.setGravity(btVector3(0, 0, GravityZ));
	// Bullet's own setter hands the new value to active bodies only, so this loop also reaches the
	// sleeping ones. Bodies flagged to ignore world gravity keep what they have.
	for (FPhysicsBodyRecord* Record : DynamicRecords)
	{
		for (FBodyPtr& Body : Record->Bodies)
		{
			if (!(Body->Rigid->getFlags() & BT_DISABLE_WORLD_GRAVITY))
			{
				Body->Rigid->setGravity(DynamicsWorld.getGravity());
			}
		}
	}
}

void FPhysSceneImpl::ApplyPendingForces()
{
	for (FPhysicsBody* Body : ForcedBodies)
	{
		btRigidBody& Rigid = *Body->Rigid;
		if (!Body->PendingForce.fuzzyZero())
		{
			Rigid.applyCentralForce(Body->PendingForce);
		}
		if (!Body->PendingTorque.fuzzyZero())
		{
			Rigid.applyTorque(Body->PendingTorque);
		}
		for (const TPair<btVector3, btVector3>& Force : Body->PendingForcesAtPoint)
		{
			// The pair holds the force and a point in world space. Bullet wants the point relative
			// to the centre of mass, so the lever arm is worked out afresh in each substep as the
			// body moves.
			Rigid.applyForce(Force.Key, Force.Value - Rigid.getCenterOfMassPosition());
		}
	}
}

void FPhysSceneImpl::ClearPendingForces()
{
	// This runs only after the last substep, since every substep needs the same forces. The flag
	// drops together with the list, so the two stay in agreement.
	for (FPhysicsBody* Body : ForcedBodies)
	{
		Body->PendingForce.setZero();
		Body->PendingTorque.setZero();
		Body->PendingForcesAtPoint.Reset();
		Body->bHasPendingForces = false;
	}
	ForcedBodies.Reset();
}

void FPhysSceneImpl::ClampAngularVelocities()
{
	for (FPhysicsBodyRecord* Record : DynamicRecords)
	{
		const float MaxRadians = Record->MaxAngularSpeed;
		// A limit of zero or less means no limit.
		if (MaxRadians <= 0.f)
		{
			continue;
		}
		for (FBodyPtr& Body : Record->Bodies)
		{
			const btVector3 Angular = Body->Rigid->getAngularVelocity();
			const float Speed = float(Angular.length());
			if (Speed > MaxRadians)
			{
				// Scaling the whole vector keeps the axis of rotation. With a limit of 10, a
				// velocity of (0, 12, 16) has length 20 and becomes (0, 6, 8).
				Body->Rigid->setAngularVelocity(Angular * (MaxRadians / Speed));
			}
		}
	}
}

void FPhysSceneImpl::GatherContacts()
{
	const int32 NumManifolds = Dispatcher.getNumManifolds();
	for (int32 ManifoldIndex = 0; ManifoldIndex < NumManifolds; ++ManifoldIndex)
	{
		const btPersistentManifold* Manifold = Dispatcher.getManifoldByIndexInternal(ManifoldIndex);
		FPhysicsBody* Body0 = BodyOf(Manifold->getBody0());
		FPhysicsBody* Body1 = BodyOf(Manifold->getBody1());
		// Manifolds with an object that has no body record behind it are ignored.
		if (!Body0 || !Body1)
		{
			continue;
		}
		float Impulse = 0.f;
		int32 FirstPoint = INDEX_NONE;
		for (int32 PointIndex = 0; PointIndex < Manifold->getNumContacts(); ++PointIndex)
		{
			const btManifoldPoint& Point = Manifold->getContactPoint(PointIndex);
			// Bullet also keeps points that are merely close. A point counts if it lies within the
			// tolerance or has pushed the bodies, which includes bodies that have already
			// separated again within the substep.
			if (Point.getDistance() <= PhysTuning::ContactTolerance || Point.getAppliedImpulse() > 0.f)
			{
				Impulse += float(Point.getAppliedImpulse());
				if (FirstPoint == INDEX_NONE)
				{
					FirstPoint = PointIndex;
				}
			}
		}
		// No point of this manifold really touched, so the pair is not recorded.
		if (FirstPoint == INDEX_NONE)
		{
			continue;
		}
		// Pairs are kept with the earlier-registered body first.
		const bool bSwap = Body1->Record->Serial < Body0->Record->Serial || (Body1->Record == Body0->Record && Body1->Index < Body0->Index);
		FPhysicsBody* First = bSwap ? Body1 : Body0;
		FPhysicsBody* Second = bSwap ? Body0 : Body1;
		bool bAdded = false;
		FContactTouch& Touch = FindOrAddTouch(First, Second, bAdded);
		// The normal is taken once, from the first touching point found in the step, and later
		// substeps leave it alone. Bullet's normal points toward its body 0, so swapping the pair
		// flips it to keep it pointing toward the first body.
		if (bAdded)
		{
			const btManifoldPoint& Point = Manifold->getContactPoint(FirstPoint);
			Touch.Normal = bSwap ? -Point.m_normalWorldOnB : Point.m_normalWorldOnB;
			Touch.Points[0] = bSwap ? Point.m_positionWorldOnA : Point.m_positionWorldOnB;
			Touch.Points[1] = bSwap ? Point.m_positionWorldOnB : Point.m_positionWorldOnA;
		}
		// Impulses add up over all substeps and over all manifolds of the pair: 2, 3 and 1 in
		// three substeps give 6.
		Touch.Impulse += Impulse;
	}
}

FPhysSceneImpl::FContactTouch& FPhysSceneImpl::FindOrAddTouch(FPhysicsBody* First, FPhysicsBody* Second, bool& bOutAdded)
{
	// Addresses serve only to find a slot. Touches keep the order in which they were added, so
	// where the bodies lie in memory does not affect that order.
	const auto Hash = [](const FPhysicsBody* A, const FPhysicsBody* B) {
		uint64 H = uint64(reinterpret_cast<uintptr_t>(A)) * 0x9E3779B97F4A7C15ull ^ uint64(reinterpret_cast<uintptr_t>(B)) * 0xC2B2AE3D27D4EB4Full;
		return H ^ (H >> 29);
	};
	// At most half full; a table that grows takes this step's touches again.
	if ((Touches.Num() + 1) * 2 > TouchSlots.Num())
	{
		// The size starts at 64 and doubles, so it stays a power of two and Size - 1 works as a
		// mask. With 64 slots, a call that finds 32 touches already stored grows the table to 128.
		const int32 Size = FMath::Max(64, TouchSlots.Num() * 2);
		TouchSlots.Reset();
		TouchSlots.SetNum(Size);
		const uint64 Mask = uint64(TouchSlots.Num() - 1);
		for (int32 Index = 0; Index < Touches.Num(); ++Index)
		{
			uint64 Slot = Hash(Touches[Index].Bodies[0], Touches[Index].Bodies[1]) & Mask;
			while (TouchSlots[int32(Slot)].Step == StepCount)
			{
				Slot = (Slot + 1) & Mask;
			}
			TouchSlots[int32(Slot)] = { { Touches[Index].Bodies[0], Touches[Index].Bodies[1] }, Index, StepCount };
		}
	}
	const uint64 Mask = uint64(TouchSlots.Num() - 1);
	uint64 Slot = Hash(First, Second) & Mask;
	// Probing moves to the next slot until it finds the pair or a slot from an earlier step, which
	// counts as empty. Since the table is at most half full, such a slot always exists and the
	// loop ends.
	for (;;)
	{
		FTouchSlot& Entry = TouchSlots[int32(Slot)];
		if (Entry.Step != StepCount)
		{
			Entry = { { First, Second }, Touches.Num(), StepCount };
			// The returned reference points into Touches and is good only until the next touch is
			// added.
			FContactTouch& Touch = Touches[Touches.AddDefaulted()];
			Touch.Bodies[0] = First;
			Touch.Bodies[1] = Second;
			bOutAdded = true;
			return Touch;
		}
		if (Entry.Bodies[0] == First && Entry.Bodies[1] == Second)
		{
			bOutAdded = false;
			return Touches[Entry.Touch];
		}
		Slot = (Slot + 1) & Mask;
	}
}

void FPhysSceneImpl::WriteBack()
{
	// Components follow their dynamic bodies; the world updates their overlaps once all have moved.
	WriteBacks.Reset();
	WriteBackBones.Reset();
	for (FPhysicsBodyRecord* Record : DynamicRecords)
	{
		if (Record->Bodies.Num() == 0)
		{
			continue;
		}
		if (Record->bRagdoll)
		{
			FWriteBack& Entry = WriteBacks[WriteBacks.AddDefaulted()];
			Entry.Component = Record->Component;
			// The root body gives the world pose of its bone, and undoing the bone's place in the
			// component gives the component's pose. Without rotation or scale, a bone 100 above
			// the component's origin and now at height 250 puts the component at 150.
			const FTransform Root = FromBt(Record->Bodies[Record->RootBody]->Rigid->getWorldTransform(), FVector::OneVector);
			Entry.Transform = Record->RootBoneInComponent.Inverse() * Root;
			Entry.Transform.SetScale3D(Record->BuiltScale);
			// The bones of all ragdolls share one array, and each entry marks its own range.
			// Entries of other bodies have no bones.
			Entry.FirstBone = WriteBackBones.Num();
			Entry.NumBones = Record->Bodies.Num();
			for (int32 Index = 0; Index < Record->Bodies.Num(); ++Index)
			{
				WriteBackBones.Add({ Record->BoneIndices[Index], FromBt(Record->Bodies[Index]->Rigid->getWorldTransform(), Record->BuiltScale) });
			}
			Record->LastWritten = Entry.Transform;
			continue;
		}
		const btTransform& BodyPose = Record->Bodies[0]->Rigid->getWorldTransform();
		// A body whose Bullet pose has not changed, such as a sleeping one, is skipped before any
		// conversion. The second test below catches poses that differ in Bullet but convert to the
		// transform last written.
		if (Record->bLastWrittenPoseValid && BodyPose == Record->LastWrittenPose)
		{
			continue;
		}
		Record->LastWrittenPose = BodyPose;
		Record->bLastWrittenPoseValid = true;
		const FTransform Pose = FromBt(BodyPose, Record->BuiltScale);
		if (Pose.GetTranslation() == Record->LastWritten.GetTranslation() && Pose.GetRotation() == Record->LastWritten.GetRotation())
		{
			continue;
		}
		Record->LastWritten = Pose;
		FWriteBack& Entry = WriteBacks[WriteBacks.AddDefaulted()];
		Entry.Component = Record->Component;
		Entry.Transform = Pose;
	}
	// Transforms are applied in a second pass, after DynamicRecords has been read, so updating a
	// component cannot disturb that loop.
	for (const FWriteBack& Entry : WriteBacks)
	{
		// Updating an earlier component may have destroyed this one or removed its physics, so
		// both are checked just before use.
		if (!IsValid(Entry.Component) || !Entry.Component->PhysicsRecord)
		{
			continue;
		}
		Entry.Component->SetWorldTransformFromPhysics(Entry.Transform);
		if (Entry.NumBones > 0)
		{
			if (USkeletalMeshComponent* Mesh = Cast<USkeletalMeshComponent>(Entry.Component))
			{
				for (int32 Bone = Entry.FirstBone; Bone < Entry.FirstBone + Entry.NumBones; ++Bone)
				{
					// Bones are set after the component's own transform, as their poses are given
					// in world space.
					Mesh->SetBoneWorldTransform(WriteBackBones[Bone].Key, WriteBackBones[Bone].Value);
				}
			}
		}
	}
}

// Hits

void FPhysSceneImpl::DispatchHits()
{
	HitEvents.Reset();
	// A primitive is in several pairs: its switch is read once per dispatch.
	++DispatchCount;
	const auto WantsHits = [this](FPhysicsBodyRecord& Record) {
		// The raised count makes every cached answer stale at once, so no pass over the records is
		// needed to reset them.
		if (Record.NotifyReadInDispatch != DispatchCount)
		{
			Record.NotifyReadInDispatch = DispatchCount;
			Record.bNotifiesHits = Record.Component->BodyInstance.bNotifyRigidBodyCollision;
		}
		return Record.bNotifiesHits;
	};
	for (const FContactTouch& Touch : Touches)
	{
		// A touch may have lost one of its bodies since it was gathered, and it then raises no
		// hit.
		if (!Touch.Bodies[0] || !Touch.Bodies[1])
		{
			continue;
		}
		// Each side is asked separately, so one touch yields zero, one or two events.
		for (int32 Side = 0; Side < 2; ++Side)
		{
			const FPhysicsBody* Self = Touch.Bodies[Side];
			const FPhysicsBody* Other = Touch.Bodies[1 - Side];
			if (!WantsHits(*Self->Record))
			{
				continue;
			}
			// Normal points away from the other body, toward this one.
			const btVector3 Normal = Side == 0 ? Touch.Normal : -Touch.Normal;
			FHitEvent& Event = HitEvents[HitEvents.AddDefaulted()];
			Event.Component = Self->Record->Component;
			Event.Other = Other->Record->Component;
			Event.NormalImpulse = FromBtImpulse(Normal, Touch.Impulse);
			FHitResult& Hit = Event.Hit;
			Hit.bBlockingHit = true;
			Hit.Time = 0.f;
			Hit.ImpactPoint = FromBtPosition(Touch.Points[1 - Side]);
			Hit.Location = FromBtPosition(Touch.Points[Side]);
			Hit.Normal = FromBtDirection(Normal);
			Hit.ImpactNormal = Hit.Normal;
			Hit.TraceStart = Hit.Location;
			Hit.TraceEnd = Hit.Location;
			Hit.Actor = Event.Other->GetOwner();
			Hit.Component = Event.Other;
			Hit.Item = Other->Index;
			Hit.BoneName = Other->BoneName;
			Event.Order[0] = Touch.Bodies[0]->Record->Serial;
			Event.Order[1] = uint64(Touch.Bodies[0]->Index);
			Event.Order[2] = Touch.Bodies[1]->Record->Serial;
			// The side is the lowest part of the key: a second body with index 3 gives 6 for the
			// first side and 7 for the other. No two events share a key, so the unstable sort
			// still has just one possible result.
			Event.Order[3] = uint64(Touch.Bodies[1]->Index) * 2 + uint64(Side);
		}
	}
	// The events no longer need the touches, which are dropped before any handler runs. A second
	// call without a new step therefore raises nothing.
	Touches.Reset();
	// Several pairs dispatch in registration order, each body's side before the other's.
	HitOrder.Reset();
	for (int32 Index = 0; Index < HitEvents.Num(); ++Index)
	{
		HitOrder.Add(Index);
	}
	// Only indices are sorted, which avoids moving the much larger events.
	std::sort(HitOrder.begin(), HitOrder.end(), [this](int32 A, int32 B) {
		return std::lexicographical_compare(std::begin(HitEvents[A].Order), std::end(HitEvents[A].Order), std::begin(HitEvents[B].Order), std::end(HitEvents[B].Order));
	});
	for (const int32 Index : HitOrder)
	{
		const FHitEvent& Event = HitEvents[Index];
		// A handler called for an earlier event may have destroyed or unregistered either
		// component, so validity is tested right before each dispatch and not when the event is
		// built.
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

uint64 FPhysSceneImpl::HashState() const
{
	uint64 Hash = 1469598103934665603ull;
	// Records and bodies are hashed in list order, so equal states match only if the bodies were
	// also registered in the same order.
	for (const FPhysicsBodyRecord* Record : Records)
	{
		Hash = HashMix(Hash, &Record->Serial, sizeof(Record->Serial));
		for (const FBodyPtr& Body : Record->Bodies)
		{
			const btTransform& Pose = Body->Rigid->getWorldTransform();
			const btQuaternion Rotation = Pose.getRotation();
			const btVector3 Values[] = { Pose.getOrigin(), Body->Rigid->getLinearVelocity(), Body->Rigid->getAngularVelocity() };
			for (const btVector3& Value : Values)
			{
				// The components are hashed one by one because btVector3 holds a fourth, unused
				// value that must not affect the result.
				Hash = HashFloat(HashFloat(HashFloat(Hash, Value.x()), Value.y()), Value.z());
			}
			Hash = HashFloat(HashFloat(HashFloat(HashFloat(Hash, Rotation.x()), Rotation.y()), Rotation.z()), Rotation.w());
		}
	}
	return Hash;
}
