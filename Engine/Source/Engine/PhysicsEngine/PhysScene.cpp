/*
 * Forwards the engine's physics calls to the Bullet implementation held in Impl and decides how a
 * query answers the primitives it meets. A caller builds a filter by channel or by object types
 * and passes it to a trace or overlap, where ResponseTo turns a primitive's collision settings
 * into ignore, overlap or block. Calls about a primitive rest on the record its component points
 * to, which a few methods here read directly. Velocity, impulse, force and torque calls share one
 * entry point, ChangeBodies, and differ in the kind of change they name.
 */
#include "PhysicsEngine/PhysScene.h"

#include "PhysicsEngine/Bullet/PhysSceneImpl.h"

// FPhysQueryFilter

FPhysQueryFilter FPhysQueryFilter::ByChannel(ECollisionChannel InChannel, const FCollisionQueryParams& InParams, const FCollisionResponseParams& InResponse)
{
	FPhysQueryFilter Filter;
	Filter.Kind = EKind::Channel;
	Filter.Channel = InChannel;
	Filter.ResponseToObjectTypes = InResponse.CollisionResponse;
	// Only the address is kept, while the responses above are copied, so the caller's params must
	// outlive the filter; a filter stored beyond the query would point at a dead object.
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

// Works from the collision settings alone; Params plays no part in the answer. The enabled mode is
// tested first, so a primitive with no collision or physics-only collision is ignored whatever its
// responses say.
ECollisionResponse FPhysQueryFilter::ResponseTo(ECollisionChannel OtherObjectType, const FCollisionResponseContainer& OtherResponses, ECollisionEnabled::Type OtherEnabled) const
{
	if (OtherEnabled != ECollisionEnabled::QueryOnly && OtherEnabled != ECollisionEnabled::QueryAndPhysics)
	{
		return ECR_Ignore;
	}
	if (Kind == EKind::ObjectTypes)
	{
		// Each object type is one bit of the mask. A set bit blocks even if the primitive's own
		// responses would ignore the query, and this kind of filter never answers Overlap.
		return (ObjectTypes & FCollisionObjectQueryParams::GetCollisionChannelBit(OtherObjectType)) != 0 ? ECR_Block : ECR_Ignore;
	}
	// Both sides must agree, and the weaker answer wins because the enum rises from Ignore (0)
	// through Overlap (1) to Block (2): a primitive that blocks the channel, met by a query that
	// only overlaps its object type, gives min(2, 1), an overlap.
	return FMath::Min(OtherResponses.GetResponse(Channel), ResponseToObjectTypes.GetResponse(OtherObjectType));
}

// FPhysScene: every call goes to the Bullet side.

FPhysScene::FPhysScene(UWorld* InWorld)
	: Impl(std::make_unique<FPhysSceneImpl>(InWorld))
{
}

// Defaulted here and not in the header because unique_ptr needs the complete FPhysSceneImpl to
// delete it, and the header only forward declares that class.
FPhysScene::~FPhysScene() = default;

// Bodies

void FPhysScene::AddPrimitive(UPrimitiveComponent* Component)
{
	Impl->AddPrimitive(Component);
}

void FPhysScene::RemovePrimitive(UPrimitiveComponent* Component)
{
	Impl->RemovePrimitive(Component);
}

void FPhysScene::RecreatePrimitive(UPrimitiveComponent* Component)
{
	Impl->RecreatePrimitive(Component);
}

void FPhysScene::OnPrimitiveMoved(UPrimitiveComponent* Component, ETeleportType Teleport)
{
	Impl->MovePrimitive(Component, Teleport);
}

void FPhysScene::OnPrimitiveCollisionChanged(UPrimitiveComponent* Component)
{
	Impl->CollisionChanged(Component);
}

bool FPhysScene::IsSimulating(const UPrimitiveComponent* Component) const
{
	// A null component or one without a record counts as not simulating. Only the record's kind is
	// tested, so a parked dynamic record still gives true although GetNumBodies reports 0 for it.
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	return Record && Record->Kind == EBodyKind::Dynamic;
}

// Body state

void FPhysScene::SetLinearVelocity(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Velocity, bool bAddToCurrent)
{
	// The flag only selects the kind of change; the vector and BodyIndex pass through untouched,
	// with -1 addressing every body of the primitive.
	Impl->ChangeBodies(Component, BodyIndex, bAddToCurrent ? EBodyChange::AddLinearVelocity : EBodyChange::SetLinearVelocity, Velocity);
}

FVector FPhysScene::GetLinearVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	return Impl->GetLinearVelocity(Component, BodyIndex);
}

void FPhysScene::SetAngularVelocity(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& AngularVelocity, bool bAddToCurrent)
{
	Impl->ChangeBodies(Component, BodyIndex, bAddToCurrent ? EBodyChange::AddAngularVelocity : EBodyChange::SetAngularVelocity, AngularVelocity);
}

FVector FPhysScene::GetAngularVelocity(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	return Impl->GetAngularVelocity(Component, BodyIndex);
}

void FPhysScene::AddImpulse(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Impulse, bool bVelChange)
{
	// The flag decides how ChangeBodies reads the vector, as a change of velocity or as an
	// impulse; nothing is scaled by mass at this level. AddForce and AddTorque choose between
	// force and acceleration the same way.
	Impl->ChangeBodies(Component, BodyIndex, bVelChange ? EBodyChange::VelocityChange : EBodyChange::Impulse, Impulse);
}

void FPhysScene::AddImpulseAtLocation(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Impulse, const FVector& Location)
{
	Impl->ChangeBodies(Component, BodyIndex, EBodyChange::ImpulseAtLocation, Impulse, Location);
}

void FPhysScene::AddForce(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Force, bool bAccelChange)
{
	Impl->ChangeBodies(Component, BodyIndex, bAccelChange ? EBodyChange::Acceleration : EBodyChange::Force, Force);
}

void FPhysScene::AddForceAtLocation(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Force, const FVector& Location)
{
	Impl->ChangeBodies(Component, BodyIndex, EBodyChange::ForceAtLocation, Force, Location);
}

void FPhysScene::AddTorque(UPrimitiveComponent* Component, int32 BodyIndex, const FVector& Torque, bool bAccelChange)
{
	Impl->ChangeBodies(Component, BodyIndex, bAccelChange ? EBodyChange::AngularAcceleration : EBodyChange::Torque, Torque);
}

void FPhysScene::UpdateBodySettings(UPrimitiveComponent* Component)
{
	Impl->UpdateBodySettings(Component);
}

float FPhysScene::GetMass(const UPrimitiveComponent* Component) const
{
	return Impl->GetMass(Component);
}

void FPhysScene::Wake(UPrimitiveComponent* Component, int32 BodyIndex)
{
	Impl->Wake(Component, BodyIndex);
}

void FPhysScene::Sleep(UPrimitiveComponent* Component, int32 BodyIndex)
{
	Impl->Sleep(Component, BodyIndex);
}

bool FPhysScene::IsAwake(const UPrimitiveComponent* Component, int32 BodyIndex) const
{
	return Impl->IsAwake(Component, BodyIndex);
}

int32 FPhysScene::FindBodyIndex(const UPrimitiveComponent* Component, FName BoneName) const
{
	return Impl->FindBodyIndex(Component, BoneName);
}

int32 FPhysScene::GetNumBodies(const UPrimitiveComponent* Component) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	// A parked record reports no bodies, so a loop over the indices simply does nothing for it.
	return Record && !Record->IsParked() ? Record->Bodies.Num() : 0;
}

bool FPhysScene::GetBroadphaseBounds(const UPrimitiveComponent* Component, FBox& OutBounds) const
{
	return Impl->GetBroadphaseBounds(Component, OutBounds);
}

bool FPhysScene::GetBodyTransform(const UPrimitiveComponent* Component, int32 BodyIndex, FTransform& OutTransform) const
{
	return Impl->GetBodyTransform(Component, BodyIndex, OutTransform);
}

// The step

void FPhysScene::Simulate(float DeltaSeconds)
{
	Impl->Step(DeltaSeconds);
}

// Reports contacts of the latest step, so call it after Simulate and before the next one.
void FPhysScene::DispatchHitEvents()
{
	Impl->DispatchHits();
}

// Queries

bool FPhysScene::Trace(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, bool bMulti, TArray<FHitResult>& OutHits) const
{
	return Impl->Trace(Start, End, Rotation, Shape, Filter, bMulti, OutHits);
}

bool FPhysScene::TraceSingle(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, FHitResult& OutHit) const
{
	// The array belongs to the implementation and is reused between calls, which spares an
	// allocation per trace. The next TraceSingle writes to it again, so the hit is copied out and
	// no reference to it may be kept.
	TArray<FHitResult>& Hits = Impl->ScratchHits;
	if (!Impl->Trace(Start, End, Rotation, Shape, Filter, false, Hits) || Hits.Num() == 0)
	{
		// Overwrites whatever the caller had in OutHit, so a reused result can't show an earlier
		// hit after a miss.
		OutHit = FHitResult(Start, End);
		return false;
	}
	OutHit = Hits[0];
	return true;
}

bool FPhysScene::Overlap(const FVector& Position, const FQuat& Rotation, const FCollisionShape& Shape, const FPhysQueryFilter& Filter, TArray<FOverlapResult>& OutOverlaps) const
{
	return Impl->Overlap(Position, Rotation, Shape, Filter, OutOverlaps);
}

void FPhysScene::SweepComponent(const UPrimitiveComponent* Component, const FVector& Delta, TArray<FHitResult>& OutHits, const TArray<FOverlapInfo>* CurrentOverlaps) const
{
	Impl->SweepComponent(Component, Delta, OutHits, CurrentOverlaps);
}

void FPhysScene::FindComponentOverlaps(const UPrimitiveComponent* Component, TArray<FOverlapInfo>& OutOverlaps) const
{
	Impl->FindComponentOverlaps(Component, OutOverlaps);
}

bool FPhysScene::CouldOverlapAnything(const UPrimitiveComponent* Component) const
{
	const FPhysicsBodyRecord* Record = Component ? Component->PhysicsRecord : nullptr;
	// Without a record there is nothing to pair, so the answer is false before the implementation
	// is asked.
	return Record && Impl->CanOverlapAnything(*Record);
}

bool FPhysScene::IsEncroaching(const FKAggregateGeom& ScaledGeom, const FTransform& Pose, ECollisionChannel ObjectType, const FCollisionResponseContainer& Responses, const AActor* IgnoreActor) const
{
	return Impl->IsEncroaching(ScaledGeom, Pose, ObjectType, Responses, IgnoreActor);
}

// Physics handles and joints

void FPhysScene::AddHandle(UPhysicsHandleComponent* Handle)
{
	// Adding a handle twice keeps one entry, so a single RemoveHandle is enough to take it out.
	Impl->Handles.AddUnique(Handle);
}

void FPhysScene::RemoveHandle(UPhysicsHandleComponent* Handle)
{
	Impl->Handles.Remove(Handle);
}

FPhysJointHandle* FPhysScene::CreateJoint(UPrimitiveComponent* Component1, int32 BodyIndex1, UPrimitiveComponent* Component2, int32 BodyIndex2, const FTransform& JointFrame, const FPhysJointSettings& Settings)
{
	return Impl->CreateJoint(Component1, BodyIndex1, Component2, BodyIndex2, JointFrame, Settings);
}

void FPhysScene::UpdateJoint(FPhysJointHandle* Joint, const FPhysJointSettings& Settings)
{
	// CreateJoint can return null, so its result may be passed here or to DestroyJoint unchecked;
	// null does nothing.
	if (Joint)
	{
		Impl->UpdateJoint(*Joint, Settings);
	}
}

void FPhysScene::DestroyJoint(FPhysJointHandle* Joint)
{
	if (Joint)
	{
		// The handle is finished after this call, so the caller should drop its pointer.
		Impl->DestroyJoint(Joint);
	}
}

uint64 FPhysScene::HashState() const
{
	return Impl->HashState();
}
