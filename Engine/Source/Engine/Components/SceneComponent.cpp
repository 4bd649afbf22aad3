/*
 * Keeps a tree of components, each with a location, rotator and scale relative to its parent, from
 * which its world transform is worked out on request. A link is stored twice, as the child's
 * AttachParent and as an entry in the parent's AttachChildren, so both sides have to change
 * together. Location and rotation setters turn their request into a world delta and a target
 * rotation for MoveComponentImpl, which derived classes can override to stop a move short. Once
 * the relative values are stored, OnUpdateTransform runs on the component and then down through
 * its descendants.
 */
#include "Components/SceneComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"

#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

namespace
{
	ETeleportType TeleportFlagToType(bool bTeleport)
	{
		return bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None;
	}

	/** A rotator that reads back as given when it describes the same rotation as the quaternion. */
	FRotator PreferHint(const FQuat& Rotation, const FRotator* Hint)
	{
		// Several rotators can describe one rotation: a yaw of 270 and a yaw of -90 give the same
		// pose. Converting back from a quaternion would turn a stored 270 into -90, so the
		// caller's own angles win when they match within the tolerance.
		if (Hint && Hint->Quaternion().Equals(Rotation, 1.e-4f))
		{
			return *Hint;
		}
		// A quaternion and its negation are the same rotation, yet Equals compares components, so
		// the negated hint needs its own test.
		if (Hint && (Hint->Quaternion() * -1.f).Equals(Rotation, 1.e-4f))
		{
			return *Hint;
		}
		return Rotation.Rotator();
	}

	/** Visits every component attached below the parent, without gathering them first. */
	template <typename VisitType>
	void ForEachDescendant(const USceneComponent& Parent, const VisitType& Visit)
	{
		// Depth first, parent before children. The visitors used here only set a flag, so the
		// child lists stay unchanged during the walk; a visitor that attaches or detaches would
		// alter the list being iterated.
		for (USceneComponent* Child : Parent.GetAttachChildren())
		{
			if (Child)
			{
				Visit(*Child);
				ForEachDescendant(*Child, Visit);
			}
		}
	}
}

USceneComponent::USceneComponent()
{
}

// Attachment

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// Refuses links that would close a loop, since the walks up AttachParent end only at a null
	// parent. A null InParent is accepted and leaves the component without a parent.
	if (InParent == this || (InParent && InParent->IsAttachedTo(this)))
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("SetupAttachment: %s cannot be attached below itself"), *GetName());
		return;
	}
	// Must come before AttachParent is overwritten, because it uses the old pointer to find the
	// list to leave. The relative values stay as they are and no transform update or attachment
	// notice is sent, unlike in AttachToComponent.
	RemoveFromParent();
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (InParent)
	{
		InParent->AttachChildren.AddUnique(this);
	}
}

bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName)
{
	// IsAttachedTo walks up from InParent, so this rejects a parent that is one of this
	// component's own descendants. On failure nothing has been changed yet.
	if (!InParent || InParent == this || InParent->IsAttachedTo(this))
	{
		return false;
	}
	// Taken while the old parent is still linked; after the switch GetComponentTransform would
	// answer for the new one.
	const FTransform OldWorld = GetComponentTransform();
	const FRotator OldRotator = RelativeRotation;
	RemoveFromParent();
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	InParent->AttachChildren.AddUnique(this);

	// The old world pose expressed in the new parent's space. With the component at (100,0,0) and
	// an unrotated, unscaled parent at (30,0,0), the kept location becomes (70,0,0). Each of the
	// three rules below then picks its part independently.
	const FTransform Relative = OldWorld.GetRelativeTransform(GetAttachParentTransform());
	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		// An absolute part is stored as a world value even under a parent, so the world value is
		// kept directly and not the relative one.
		RelativeLocation = bAbsoluteLocation ? OldWorld.GetTranslation() : Relative.GetTranslation();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeLocation = FVector::ZeroVector;
		break;
	}
	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		// The old rotator can serve as a hint only here, where the stored value is a world
		// rotation; otherwise it would be measured against a different space.
		RelativeRotation = bAbsoluteRotation ? PreferHint(OldWorld.GetRotation(), &OldRotator) : Relative.Rotator();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeRotation = FRotator::ZeroRotator;
		break;
	}
	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepRelative:
		break;
	case EAttachmentRule::KeepWorld:
		RelativeScale3D = bAbsoluteScale ? OldWorld.GetScale3D() : Relative.GetScale3D();
		break;
	case EAttachmentRule::SnapToTarget:
		RelativeScale3D = FVector::OneVector;
		break;
	}
	// Sent once, after location, rotation and scale are all final, so that handlers do not see a
	// half-converted pose.
	PropagateTransformUpdate(ETeleportType::None);
	OnAttachmentChanged();
	return true;
}

bool USceneComponent::K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule, EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies)
{
	return AttachToComponent(Parent, FAttachmentTransformRules(LocationRule, RotationRule, ScaleRule, bWeldSimulatedBodies), SocketName);
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent)
	{
		return;
	}
	// Read before unlinking, while the parent still contributes to the pose.
	const FTransform OldWorld = GetComponentTransform();
	RemoveFromParent();
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Parts not kept in world space retain their relative numbers, which now count as world
	// values. A child at relative (70,0,0) under a parent at (30,0,0) stays at 100 with KeepWorld
	// and goes to 70 without it.
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = OldWorld.GetTranslation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		// The current rotator survives unchanged if the parent added no rotation; otherwise a new
		// one is derived from the world quaternion.
		RelativeRotation = PreferHint(OldWorld.GetRotation(), &RelativeRotation);
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = OldWorld.GetScale3D();
	}
	PropagateTransformUpdate(ETeleportType::None);
	OnAttachmentChanged();
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	// Breadth first, the list itself the queue of those whose children are still to add.
	Children.Reset();
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child);
		}
	}
	// Indexed and re-reading Num, because the loop appends to the list it walks. With children B
	// and C, and D below B, the result is B, C, D.
	for (int32 Index = 0; bIncludeAllDescendants && Index < Children.Num(); ++Index)
	{
		for (USceneComponent* Child : Children[Index]->AttachChildren)
		{
			if (Child)
			{
				Children.Add(Child);
			}
		}
	}
}

void USceneComponent::GetParentComponents(TArray<USceneComponent*>& Parents) const
{
	Parents.Reset();
	// Nearest parent first, root last; the component itself is not included.
	for (USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		Parents.Add(Parent);
	}
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Parent) const
{
	// The walk starts at the component itself, so a component counts as attached to itself. The
	// cycle checks in the attach methods rely on this. A null Parent gives false.
	for (const USceneComponent* Current = this; Current; Current = Current->AttachParent)
	{
		if (Current == Parent)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::RemoveFromParent()
{
	// Clears only the parent's side of the link. AttachParent still points to the old parent
	// afterwards, so the caller has to overwrite it.
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
	}
}

// Transforms

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

FTransform USceneComponent::GetAttachParentTransform() const
{
	// The base GetSocketTransform answers with the parent's own GetComponentTransform, so this
	// climbs the chain up to the root.
	return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName, RTS_World) : FTransform::Identity;
}

FTransform USceneComponent::GetComponentTransform() const
{
	const FTransform Parent = AttachParent ? GetAttachParentTransform() : FTransform::Identity;
	const FQuat ParentRotation = Parent.GetRotation();
	const FVector ParentTranslation = Parent.GetTranslation();
	const FVector ParentScale = Parent.GetScale3D();
	// The cache key is the full set of inputs: nine floats of this component and ten of the
	// parent's transform. No dirty flag is needed, so code may write the relative fields directly
	// and the next read notices. The parent chain is still walked on each call; a hit saves only
	// the composition. An input added to ComputeComponentTransform must be added to the key too,
	// or stale results would be returned.
	const float Inputs[FWorldTransformCache::NumInputs] = { RelativeLocation.X, RelativeLocation.Y, RelativeLocation.Z, RelativeRotation.Pitch, RelativeRotation.Yaw, RelativeRotation.Roll, RelativeScale3D.X, RelativeScale3D.Y, RelativeScale3D.Z,
		ParentRotation.X, ParentRotation.Y, ParentRotation.Z, ParentRotation.W, ParentTranslation.X, ParentTranslation.Y, ParentTranslation.Z, ParentScale.X, ParentScale.Y, ParentScale.Z };
	// Bit 1 tells a root from a child whose parent happens to sit at identity, which have the same
	// floats. An attached component with absolute rotation gives 1 | 4 = 5.
	const uint32 Flags = (AttachParent ? 1u : 0u) | (bAbsoluteLocation ? 2u : 0u) | (bAbsoluteRotation ? 4u : 0u) | (bAbsoluteScale ? 8u : 0u);
	// Compares bits and not values, so 0 and -0 count as different; that costs a recomputation but
	// does not change the result.
	if (WorldCache.bValid && WorldCache.Flags == Flags && std::memcmp(WorldCache.Inputs, Inputs, sizeof(Inputs)) == 0)
	{
		return WorldCache.World;
	}
	WorldCache.World = ComputeComponentTransform(Parent);
	std::memcpy(WorldCache.Inputs, Inputs, sizeof(Inputs));
	WorldCache.Flags = Flags;
	WorldCache.bValid = true;
	return WorldCache.World;
}

FTransform USceneComponent::ComputeComponentTransform(const FTransform& Parent) const
{
	const FTransform Relative = GetRelativeTransform();
	// The absolute flags make no difference on a root, whose relative values already are its world
	// values.
	if (!AttachParent)
	{
		return Relative;
	}
	// The left operand applies first: the relative transform, then the parent's. Relative (10,0,0)
	// under a parent at (100,0,0) with yaw 90 and scale 2 ends at (100,20,0). The absolute parts
	// then replace what the composition gave.
	FTransform World = Relative * Parent;
	if (bAbsoluteLocation)
	{
		World.SetTranslation(RelativeLocation);
	}
	if (bAbsoluteRotation)
	{
		World.SetRotation(Relative.GetRotation());
	}
	if (bAbsoluteScale)
	{
		World.SetScale3D(RelativeScale3D);
	}
	return World;
}

FVector USceneComponent::GetComponentLocation() const
{
	// A root's location is its relative one: asked for on every move, it needs no rotation worked out.
	if (!AttachParent)
	{
		return RelativeLocation;
	}
	return GetComponentTransform().GetTranslation();
}

FRotator USceneComponent::GetComponentRotation() const
{
	// In both cases the stored rotator is the world rotation, so it is returned with its angles as
	// set and no trip through a quaternion.
	if (!AttachParent || bAbsoluteRotation)
	{
		return RelativeRotation;
	}
	return GetComponentTransform().Rotator();
}

FQuat USceneComponent::GetComponentQuat() const
{
	return GetComponentTransform().GetRotation();
}

FVector USceneComponent::GetComponentScale() const
{
	return GetComponentTransform().GetScale3D();
}

FVector USceneComponent::GetForwardVector() const
{
	return GetComponentTransform().GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return GetComponentTransform().GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return GetComponentTransform().GetUnitAxis(EAxis::Z);
}

void USceneComponent::SetAbsolute(bool bNewAbsoluteLocation, bool bNewAbsoluteRotation, bool bNewAbsoluteScale)
{
	// Only the meaning of the stored numbers changes; they are not converted. A child at relative
	// (10,0,0) under a parent at (100,0,0) jumps from 110 to 10 when its location becomes
	// absolute.
	bAbsoluteLocation = bNewAbsoluteLocation;
	bAbsoluteRotation = bNewAbsoluteRotation;
	bAbsoluteScale = bNewAbsoluteScale;
	PropagateTransformUpdate(ETeleportType::None);
}

// The inverse of ComputeComponentTransform: finds the relative values that give NewWorld under the
// current parent and flags. It only writes the fields, so the caller has to propagate the update.
void USceneComponent::SetRelativeFromWorld(const FTransform& NewWorld, bool bKeepRotator, const FRotator& RotatorHint)
{
	const FRotator* Hint = bKeepRotator ? &RotatorHint : nullptr;
	if (!AttachParent)
	{
		RelativeLocation = NewWorld.GetTranslation();
		RelativeRotation = PreferHint(NewWorld.GetRotation(), Hint);
		RelativeScale3D = NewWorld.GetScale3D();
		return;
	}
	const FTransform Relative = NewWorld.GetRelativeTransform(GetAttachParentTransform());
	RelativeLocation = bAbsoluteLocation ? NewWorld.GetTranslation() : Relative.GetTranslation();
	// The hint is a world rotator, so under a parent it fits only when the rotation is absolute.
	RelativeRotation = PreferHint(bAbsoluteRotation ? NewWorld.GetRotation() : Relative.GetRotation(), bAbsoluteRotation ? Hint : nullptr);
	RelativeScale3D = bAbsoluteScale ? NewWorld.GetScale3D() : Relative.GetScale3D();
}

bool USceneComponent::CheckStaticMobilityAllowsMove() const
{
	// Static components may still be placed freely before registration and before play; the
	// refusal starts once the world or the owner has begun play.
	if (Mobility != EComponentMobility::Static || !IsRegistered())
	{
		return true;
	}
	const UWorld* World = GetWorld();
	const AActor* Owner = GetOwner();
	const bool bPlaying = (World && World->HasBegunPlay()) || (Owner && Owner->HasActorBegunPlay());
	if (!bPlaying)
	{
		return true;
	}
	UE_LOG(LogSceneComponent, Warning, TEXT("%s of %s is static and cannot be moved during play"), *GetName(), Owner ? *Owner->GetName() : TEXT("no owner"));
	return false;
}

// Delta is a world-space offset, while NewRotation is the full target rotation and not a change.
// This base version has no geometry to sweep, so it ignores bSweep, moves the whole way and
// reports a hit time of 1, meaning an unobstructed move.
bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	if (OutHit)
	{
		*OutHit = FHitResult(1.f);
	}
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetTranslation(NewWorld.GetTranslation() + Delta);
	NewWorld.SetRotation(NewRotation);
	// The rotator is derived afresh from the quaternion here, which can change its angles. Callers
	// that were handed a rotator put it back after the move.
	SetRelativeFromWorld(NewWorld, false, FRotator::ZeroRotator);
	PropagateTransformUpdate(Teleport);
	return true;
}

void USceneComponent::MoveTo(const FTransform& NewWorld, bool bSweep, FHitResult* OutHit, ETeleportType Teleport, const FRotator* RotatorHint)
{
	if (!CheckStaticMobilityAllowsMove())
	{
		if (OutHit)
		{
			*OutHit = FHitResult(1.f);
		}
		return;
	}
	const FTransform OldWorld = GetComponentTransform();
	// MoveComponentImpl takes no scale and keeps the one it finds, so a new scale has to be stored
	// first. The zero tolerance lets even the smallest change through.
	if (!NewWorld.GetScale3D().Equals(OldWorld.GetScale3D(), 0.f))
	{
		FTransform Scaled = OldWorld;
		Scaled.SetScale3D(NewWorld.GetScale3D());
		SetRelativeFromWorld(Scaled, false, FRotator::ZeroRotator);
	}
	// The scale step left the location alone, so the delta from OldWorld still holds: going from X
	// 100 to X 150 gives 50.
	MoveComponentImpl(NewWorld.GetTranslation() - OldWorld.GetTranslation(), NewWorld.GetRotation(), bSweep, OutHit, Teleport);
	// Keep a rotator as given when the move ended at the asked rotation.
	if (RotatorHint)
	{
		const FTransform Reached = GetComponentTransform();
		if (Reached.GetRotation().Equals(NewWorld.GetRotation(), 1.e-4f))
		{
			// RotatorHint is in world space, so under a parent with relative rotation it cannot be
			// stored as the relative rotator.
			if (!AttachParent || bAbsoluteRotation)
			{
				RelativeRotation = PreferHint(Reached.GetRotation(), RotatorHint);
			}
		}
	}
}

void USceneComponent::PropagateTransformUpdate(ETeleportType Teleport)
{
	// The component updates before its descendants, whose world transforms depend on it. Only the
	// descendants get the PropagateFromParent flag.
	OnUpdateTransform(EUpdateTransformFlags::None, Teleport);
	PropagateTransformUpdateToChildren(Teleport);
}

void USceneComponent::PropagateTransformUpdateToChildren(ETeleportType Teleport)
{
	// Depth first over the live lists, re-reading their size: a handler may re-parent or destroy a child.
	for (int32 Index = 0; Index < AttachChildren.Num(); ++Index)
	{
		if (USceneComponent* Child = AttachChildren[Index])
		{
			Child->OnUpdateTransform(EUpdateTransformFlags::PropagateFromParent, Teleport);
			Child->PropagateTransformUpdateToChildren(Teleport);
		}
	}
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!CheckStaticMobilityAllowsMove())
	{
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.f);
		}
		return;
	}
	if (!bSweep)
	{
		// Stored as given; the world transform follows from it.
		RelativeLocation = NewLocation;
		RelativeRotation = NewRotation;
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.f);
		}
		// The fields already hold the target, so the current quaternion is the new one and the
		// delta is zero. The call is still needed: it lets an overriding class react and passes
		// the update to the children.
		MoveComponentImpl(FVector::ZeroVector, GetComponentQuat(), false, nullptr, Teleport);
		// MoveComponentImpl has rewritten the rotator from a quaternion; storing it again keeps a
		// yaw of 270 from reading back as -90.
		RelativeRotation = NewRotation;
		return;
	}
	const FTransform Parent = GetAttachParentTransform();
	// A sweep needs its start and its target, so the target is built on the side and the fields
	// keep the old pose until MoveComponentImpl runs. The steps below mirror
	// ComputeComponentTransform, absolute parts included.
	FTransform NewWorld = FTransform(NewRotation, NewLocation, RelativeScale3D);
	if (AttachParent)
	{
		FTransform Composed = NewWorld * Parent;
		if (bAbsoluteLocation)
		{
			Composed.SetTranslation(NewLocation);
		}
		if (bAbsoluteRotation)
		{
			Composed.SetRotation(NewRotation.Quaternion());
		}
		NewWorld = Composed;
	}
	const FTransform OldWorld = GetComponentTransform();
	MoveComponentImpl(NewWorld.GetTranslation() - OldWorld.GetTranslation(), NewWorld.GetRotation(), true, OutSweepHitResult, Teleport);
	// A blocked move may not end at the asked rotation, so the given rotator is stored only if it
	// was reached. It is relative already, so unlike in MoveTo it fits under a parent as well.
	if (GetComponentQuat().Equals(NewWorld.GetRotation(), 1.e-4f))
	{
		RelativeRotation = NewRotation;
	}
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	RelativeScale3D = NewTransform.GetScale3D();
	SetRelativeLocationAndRotation(NewTransform.GetTranslation(), NewTransform.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	if (!CheckStaticMobilityAllowsMove())
	{
		return;
	}
	RelativeScale3D = NewScale3D;
	PropagateTransformUpdate(ETeleportType::None);
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation + DeltaLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FQuat NewQuat = RelativeRotation.Quaternion() * DeltaRotation.Quaternion();
	SetRelativeLocationAndRotation(RelativeLocation, NewQuat.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Turns the offset from the component's own axes into its parent's space: with yaw 90,
	// (10,0,0) becomes (0,10,0). The component's scale does not stretch it.
	const FVector LocalOffset = RelativeRotation.Quaternion().RotateVector(DeltaLocation);
	SetRelativeLocationAndRotation(RelativeLocation + LocalOffset, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// With the delta on the right it applies first, so the turn is about the component's own axes.
	// AddWorldRotation puts it on the left to turn about the world axes.
	const FQuat NewQuat = RelativeRotation.Quaternion() * DeltaRotation;
	SetRelativeLocationAndRotation(RelativeLocation, NewQuat.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::K2_SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetRelativeLocation(NewLocation, bSweep, &SweepHitResult, TeleportFlagToType(bTeleport));
}

void USceneComponent::K2_SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetRelativeRotation(NewRotation, bSweep, &SweepHitResult, TeleportFlagToType(bTeleport));
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetTranslation(NewLocation);
	MoveTo(NewWorld, bSweep, OutSweepHitResult, Teleport, nullptr);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetRotation(NewRotation.Quaternion());
	// The rotator goes along as a hint so that its exact angles can be stored; the quaternion
	// overload has none to pass.
	MoveTo(NewWorld, bSweep, OutSweepHitResult, Teleport, &NewRotation);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetRotation(NewRotation);
	MoveTo(NewWorld, bSweep, OutSweepHitResult, Teleport, nullptr);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetTranslation(NewLocation);
	NewWorld.SetRotation(NewRotation.Quaternion());
	MoveTo(NewWorld, bSweep, OutSweepHitResult, Teleport, &NewRotation);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetTranslation(NewLocation);
	NewWorld.SetRotation(NewRotation);
	MoveTo(NewWorld, bSweep, OutSweepHitResult, Teleport, nullptr);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	MoveTo(NewTransform, bSweep, OutSweepHitResult, Teleport, nullptr);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	FTransform NewWorld = GetComponentTransform();
	NewWorld.SetScale3D(NewScale);
	// Takes a world scale: under a parent scaled by 2, asking for 6 stores a relative scale of 3.
	// A scale change is not swept.
	MoveTo(NewWorld, false, nullptr, ETeleportType::None, nullptr);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldRotation(DeltaRotation * GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FTransform Current = GetComponentTransform();
	FTransform NewWorld = Current;
	// Offset and turn are added separately, so the rotation spins the component in place and does
	// not swing it around the world origin. The delta's scale is not used.
	NewWorld.SetTranslation(Current.GetTranslation() + DeltaTransform.GetTranslation());
	NewWorld.SetRotation(DeltaTransform.GetRotation() * Current.GetRotation());
	MoveTo(NewWorld, bSweep, OutSweepHitResult, Teleport, nullptr);
}

void USceneComponent::K2_SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetWorldLocation(NewLocation, bSweep, &SweepHitResult, TeleportFlagToType(bTeleport));
}

void USceneComponent::K2_SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetWorldRotation(NewRotation, bSweep, &SweepHitResult, TeleportFlagToType(bTeleport));
}

void USceneComponent::K2_SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, &SweepHitResult, TeleportFlagToType(bTeleport));
}

// Sockets

FTransform USceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	// The base has no sockets, so InSocketName is not looked at and a socket is the component
	// itself. That makes it identity in component space, and in actor space the component's pose
	// relative to the owner, or its world pose without an owner.
	switch (TransformSpace)
	{
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return GetComponentTransform().GetRelativeTransform(Owner->GetActorTransform());
		}
		return GetComponentTransform();
	case RTS_Component:
	case RTS_ParentBoneSpace:
		return FTransform::Identity;
	case RTS_World:
	default:
		return GetComponentTransform();
	}
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetTranslation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).Rotator();
}

FQuat USceneComponent::GetSocketQuaternion(FName InSocketName) const
{
	return GetSocketTransform(InSocketName, RTS_World).GetRotation();
}

// Mobility and visibility

void USceneComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	Mobility = NewMobility;
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (bPropagateToChildren)
	{
		// Overwrites the flag on all descendants, so values they had set for themselves are lost.
		ForEachDescendant(*this, [bNewVisibility](USceneComponent& Child) { Child.bVisible = bNewVisibility; });
	}
}

void USceneComponent::ToggleVisibility(bool bPropagateToChildren)
{
	// With propagation the descendants take this component's new value; they are not flipped one
	// by one.
	SetVisibility(!bVisible, bPropagateToChildren);
}

void USceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren)
{
	bHiddenInGame = NewHidden;
	if (bPropagateToChildren)
	{
		ForEachDescendant(*this, [NewHidden](USceneComponent& Child) { Child.bHiddenInGame = NewHidden; });
	}
}

bool USceneComponent::IsRendered() const
{
	const AActor* Owner = GetOwner();
	// Parents are not consulted: hiding a parent without propagating to its children leaves the
	// children rendered.
	return bVisible && !bHiddenInGame && !(Owner && Owner->IsHidden());
}

// Registration

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// Registration places the component, it does not move it there, so the update goes out as a
	// teleport.
	PropagateTransformUpdate(ETeleportType::TeleportPhysics);
}

void USceneComponent::OnUnregister()
{
	Super::OnUnregister();
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	if (IsBeingDestroyed() || IsPendingKill())
	{
		return;
	}
	AActor* Owner = GetOwner();
	USceneComponent* Parent = AttachParent;
	// A copy, because attaching or detaching a child removes it from AttachChildren during the
	// loop. Parent is saved above for the same reason: the detach below clears AttachParent.
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		if (!Child)
		{
			continue;
		}
		// Without a parent there is nobody to promote to, so the children are detached instead.
		// Either way they stay where they are in the world.
		if (bPromoteChildren && Parent)
		{
			Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
		}
		else
		{
			Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	if (Owner && Owner->GetRootComponent() == this)
	{
		// With promotion the first child of the copied list becomes the owner's root; with no
		// children or no promotion the root becomes null.
		USceneComponent* NewRoot = (bPromoteChildren && Children.Num() > 0) ? Children[0] : nullptr;
		// If this root was itself attached to something, the loop moved the child under that
		// parent. It is released so that the new root starts without one.
		if (NewRoot && NewRoot->GetAttachParent())
		{
			NewRoot->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
		Owner->SetRootComponent(NewRoot);
	}
	// Runs last, when the links to parent, children and the owner's root are already gone.
	Super::DestroyComponent(bPromoteChildren);
}
