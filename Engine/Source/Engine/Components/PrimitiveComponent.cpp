/*
 * Connects a scene component to the physics scene and the overlap tracker of its world. Collision
 * and body settings are stored in BodyInstance first and announced to the scene afterwards, so
 * settings made before registration are kept. Transform changes pass through OnUpdateTransform,
 * which forwards them to the scene, unless physics made the move, and requests an overlap update.
 * A sweeping move gets its hits from the scene, shortens the step, begins the overlaps met on the
 * way and sends hit events last. Registering adds the component to the scene; unregistering ends
 * its overlaps before taking it out.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/OverlapTracker.h"
#include "Containers/NestedScratch.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Math/UnrealMathUtility.h"
#include "PhysicsEngine/PhysScene.h"

#include <memory>

DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

namespace
{
	/** How far a sweeping component stops short of what blocks it, in centimetres. */
	constexpr float SweepPullBack = 0.1f;

	void AddPoint(FBox& Box, const FVector& Point)
	{
		Box += Point;
	}

	/** Adds the corners of a box of half size Extent placed by Local and then by World (no scale). */
	void AddOrientedBox(FBox& Box, const FTransform& Local, const FVector& Extent, const FTransform& World)
	{
		// The three low bits of Corner choose the signs of X, Y and Z, so 0 to 7 visit all eight
		// corners: corner 5 (binary 101) is +X, -Y, +Z.
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			const FVector Offset((Corner & 1) ? Extent.X : -Extent.X, (Corner & 2) ? Extent.Y : -Extent.Y, (Corner & 4) ? Extent.Z : -Extent.Z);
			// Both steps leave scale out, because the callers pass shapes already scaled by
			// GetScaledBodyGeometry.
			AddPoint(Box, World.TransformPositionNoScale(Local.TransformPositionNoScale(Offset)));
		}
	}

	// Turns the hit round for the component that was struck: the two normals flip, everything else
	// keeps the mover's values.
	FHitResult NegatedHit(const FHitResult& Hit)
	{
		FHitResult Result = Hit;
		Result.Normal = -Hit.Normal;
		Result.ImpactNormal = -Hit.ImpactNormal;
		return Result;
	}

	/** The hit lists of the sweeping moves under way, one per nesting level (handlers move things), kept for reuse. */
	class FMoveHits
	{
	public:
		FMoveHits()
		{
			// A list is created only when this depth is reached for the first time; later moves at
			// the same depth reuse it and its memory.
			if (Depth == Lists.Num())
			{
				Lists.Add(std::make_unique<TArray<FHitResult>>());
			}
			// Depth is the index of the first free list: with two moves under way it is 2, so a
			// third takes Lists[2] and leaves Depth at 3.
			Hits = Lists[Depth++].get();
			Hits->Reset();
		}
		// Frees the level for the next move. This needs guards to be destroyed in reverse order of
		// creation, which holds as long as they are local variables.
		~FMoveHits() { --Depth; }
		// A copy would lower Depth a second time for a level taken once.
		FMoveHits(const FMoveHits&) = delete;
		FMoveHits& operator=(const FMoveHits&) = delete;
		TArray<FHitResult>& Get() { return *Hits; }

	private:
		// Held by pointer, so that a nested move growing the outer array does not relocate a list
		// that an outer move still refers to.
		static inline TArray<std::unique_ptr<TArray<FHitResult>>> Lists;
		// Plain static state shared by all components, so sweeping moves belong on one thread.
		static inline int32 Depth = 0;
		TArray<FHitResult>* Hits = nullptr;
	};
}

UPrimitiveComponent::UPrimitiveComponent()
{
	// The fields are written directly instead of through the setters, as there is no scene to
	// notify during construction.
	BodyInstance.CollisionProfileName = UCollisionProfile::NoCollision_ProfileName;
	BodyInstance.CollisionEnabled = ECollisionEnabled::NoCollision;
}

// Null when the component is not registered, has no world, or its world has no physics scene.
// Callers take that as a normal case and skip the notification.
FPhysScene* UPrimitiveComponent::GetPhysicsScene() const
{
	if (!IsRegistered())
	{
		return nullptr;
	}
	UWorld* World = GetWorld();
	return World ? World->GetPhysicsScene() : nullptr;
}

// Does not ask for registration, unlike GetPhysicsScene. Code that already holds a physics scene
// uses this result untested, so a world with a scene must have a tracker as well.
FOverlapTracker* UPrimitiveComponent::GetOverlapTracker() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetOverlapTracker() : nullptr;
}

// Geometry

void UPrimitiveComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	// No shapes at this level; CalcBoundingBox answers an empty geometry with a single point.
	OutGeom.Reset();
}

void UPrimitiveComponent::GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const
{
	TNestedScratch<FKAggregateGeom> Kept;
	FKAggregateGeom& Geom = Kept.Get();
	GetBodyGeometry(Geom);
	ScaleGeometry(Geom, WorldScale, OutGeom);
}

// Geom and OutGeom must be different objects, because the output is emptied before the input is
// read. Centres and points take the signed scale, so a negative axis mirrors them, while sizes
// take the absolute scale and do not change sign.
void UPrimitiveComponent::ScaleGeometry(const FKAggregateGeom& Geom, const FVector& WorldScale, FKAggregateGeom& OutGeom)
{
	const FVector Abs = WorldScale.GetAbs();
	const float MinAxis = Abs.GetMin();
	OutGeom.Reset();
	for (const FKSphereElem& Sphere : Geom.SphereElems)
	{
		FKSphereElem Scaled = Sphere;
		Scaled.Center = Sphere.Center * WorldScale;
		// A sphere has to stay a sphere, so the smallest axis decides: radius 50 under scale (2,
		// 1, 3) stays 50.
		Scaled.Radius = Sphere.Radius * MinAxis;
		OutGeom.SphereElems.Add(Scaled);
	}
	for (const FKBoxElem& Box : Geom.BoxElems)
	{
		FKBoxElem Scaled = Box;
		Scaled.Center = Box.Center * WorldScale;
		Scaled.X = Box.X * Abs.X;
		Scaled.Y = Box.Y * Abs.Y;
		Scaled.Z = Box.Z * Abs.Z;
		OutGeom.BoxElems.Add(Scaled);
	}
	for (const FKSphylElem& Sphyl : Geom.SphylElems)
	{
		FKSphylElem Scaled = Sphyl;
		Scaled.Center = Sphyl.Center * WorldScale;
		// The radius follows the larger of X and Y, the length follows Z: radius 20 and length 100
		// under scale (2, 1, 3) become 40 and 300.
		Scaled.Radius = Sphyl.Radius * FMath::Max(Abs.X, Abs.Y);
		Scaled.Length = Sphyl.Length * Abs.Z;
		OutGeom.SphylElems.Add(Scaled);
	}
	for (const FKConvexElem& Convex : Geom.ConvexElems)
	{
		// Starts from an empty element rather than a copy, so only the points are carried over.
		FKConvexElem Scaled;
		for (const FVector& Point : Convex.VertexData)
		{
			Scaled.VertexData.Add(Point * WorldScale);
		}
		OutGeom.ConvexElems.Add(Scaled);
	}
	for (const FKTriangleMeshElem& Mesh : Geom.TriangleMeshElems)
	{
		FKTriangleMeshElem Scaled;
		// The vertices are added below in their old order, so the indices stay correct unchanged.
		Scaled.Indices = Mesh.Indices;
		for (const FVector& Point : Mesh.Vertices)
		{
			Scaled.Vertices.Add(Point * WorldScale);
		}
		OutGeom.TriangleMeshElems.Add(Scaled);
	}
}

FBox UPrimitiveComponent::CalcBoundingBox(const FTransform& LocalToWorld) const
{
	// Bounds are asked for every moving actor every frame.
	TNestedScratch<FKAggregateGeom> Kept;
	FKAggregateGeom& Geom = Kept.Get();
	// The scale goes into the shapes here and is left out of the transforms below; otherwise it
	// would count twice.
	GetScaledBodyGeometry(Geom, LocalToWorld.GetScale3D());
	FBox Box(ForceInit);
	for (const FKSphereElem& Sphere : Geom.SphereElems)
	{
		// The sphere is enclosed in a cube that turns with the component, so the bounds can be
		// larger than the sphere: radius 50 at a yaw of 45 degrees reaches about 70.7 along X and
		// Y.
		AddOrientedBox(Box, FTransform(Sphere.Center), FVector(Sphere.Radius), LocalToWorld);
	}
	for (const FKBoxElem& Elem : Geom.BoxElems)
	{
		// X, Y and Z are full edge lengths, while AddOrientedBox wants half sizes.
		AddOrientedBox(Box, FTransform(Elem.Rotation, Elem.Center), FVector(Elem.X, Elem.Y, Elem.Z) * 0.5f, LocalToWorld);
	}
	for (const FKSphylElem& Sphyl : Geom.SphylElems)
	{
		// Length leaves out the round caps, so the half height is the radius plus half the length:
		// radius 40 and length 100 give 90.
		AddOrientedBox(Box, FTransform(Sphyl.Rotation, Sphyl.Center), FVector(Sphyl.Radius, Sphyl.Radius, Sphyl.Radius + 0.5f * Sphyl.Length), LocalToWorld);
	}
	for (const FKConvexElem& Convex : Geom.ConvexElems)
	{
		for (const FVector& Point : Convex.VertexData)
		{
			AddPoint(Box, LocalToWorld.TransformPositionNoScale(Point));
		}
	}
	for (const FKTriangleMeshElem& Mesh : Geom.TriangleMeshElems)
	{
		for (const FVector& Point : Mesh.Vertices)
		{
			AddPoint(Box, LocalToWorld.TransformPositionNoScale(Point));
		}
	}
	// No shape contributed a point. The bounds then collapse to the component's location, so
	// callers still get a valid box.
	if (!Box.IsValid)
	{
		return FBox(LocalToWorld.GetTranslation(), LocalToWorld.GetTranslation());
	}
	return Box;
}

FCollisionShape UPrimitiveComponent::GetCollisionShape(float Inflation) const
{
	// Uses the world bounds in place of the real shapes and adds Inflation to each half size: (50,
	// 50, 100) with 2 becomes (52, 52, 102).
	return FCollisionShape::MakeBox(GetWorldBounds().GetExtent() + FVector(Inflation));
}

void UPrimitiveComponent::GetBodyMaterial(float& OutFriction, float& OutRestitution) const
{
	OutFriction = 0.7f;
	OutRestitution = 0.3f;
}

void UPrimitiveComponent::RecreatePhysicsState()
{
	RebuildPhysicsState(true);
}

void UPrimitiveComponent::RebuildPhysicsState(bool bUpdateOverlaps)
{
	FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return;
	}
	Scene->RecreatePrimitive(this);
	// Requested after the rebuild, so that overlaps are worked out from the new bodies.
	if (bUpdateOverlaps)
	{
		GetOverlapTracker()->RequestUpdate(this);
	}
}

// Collision settings

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	if (!BodyInstance.SetCollisionProfileName(InCollisionProfileName))
	{
		UE_LOG(LogPrimitiveComponent, Warning, TEXT("%s: unknown collision profile %s; the collision settings stay as they were"), *GetName(), *InCollisionProfileName.ToString());
		return;
	}
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	BodyInstance.SetCollisionEnabled(NewType);
	OnComponentCollisionSettingsChanged();
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	// An owner with collision switched off overrides the component. The component's own setting
	// stays stored and applies again once the owner allows collision.
	const AActor* Owner = GetOwner();
	if (Owner && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return BodyInstance.GetCollisionEnabled();
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
	const ECollisionEnabled::Type Enabled = GetCollisionEnabled();
	return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	BodyInstance.SetObjectType(Channel);
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToChannel(Channel, NewResponse);
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToAllChannels(NewResponse);
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	BodyInstance.SetResponseToChannels(NewResponses);
	OnComponentCollisionSettingsChanged();
}

ECollisionResponse UPrimitiveComponent::GetPairResponse(const UPrimitiveComponent* Other) const
{
	if (!Other)
	{
		return ECR_Ignore;
	}
	// Each side is asked about the other's object type and the weaker answer wins, as the enum
	// ranks ignore below overlap below block. Block against Overlap gives Overlap, and either side
	// alone can force Ignore.
	return FMath::Min(GetCollisionResponseToChannel(Other->GetCollisionObjectType()), Other->GetCollisionResponseToChannel(GetCollisionObjectType()));
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	if (bGenerateOverlapEvents == bInGenerateOverlapEvents)
	{
		return;
	}
	bGenerateOverlapEvents = bInGenerateOverlapEvents;
	// CanTrackOverlaps reads this flag, so an update is needed both when it goes on and when it
	// goes off.
	if (GetPhysicsScene())
	{
		GetOverlapTracker()->RequestUpdate(this);
	}
}

void UPrimitiveComponent::SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision)
{
	BodyInstance.bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision;
}

// Shared last step of the collision setters. The scene hears of the change before the tracker, so
// that overlaps are judged by the new settings.
void UPrimitiveComponent::OnComponentCollisionSettingsChanged()
{
	FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return;
	}
	Scene->OnPrimitiveCollisionChanged(this);
	GetOverlapTracker()->RequestUpdate(this);
}

// Overlaps

const TArray<FOverlapInfo>& UPrimitiveComponent::GetOverlapInfos() const
{
	// Lets the function return a reference even when there is no tracker.
	static const TArray<FOverlapInfo> None;
	const FOverlapTracker* Tracker = GetOverlapTracker();
	return Tracker ? Tracker->GetOverlaps(this) : None;
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const FOverlapInfo& Info : GetOverlapInfos())
	{
		if (IsValid(Info.Component))
		{
			// One component can have several entries, so duplicates are folded into one.
			OutOverlappingComponents.AddUnique(Info.Component);
		}
	}
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	UClass* Filter = ClassFilter.Get();
	for (const FOverlapInfo& Info : GetOverlapInfos())
	{
		AActor* Actor = IsValid(Info.Component) ? Info.Component->GetOwner() : nullptr;
		// A null filter lets every class through.
		if (IsValid(Actor) && (!Filter || Actor->IsA(Filter)))
		{
			OverlappingActors.AddUnique(Actor);
		}
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const FOverlapInfo& Info : GetOverlapInfos())
	{
		if (Info.Component && Info.Component->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	const FOverlapTracker* Tracker = GetOverlapTracker();
	return Tracker && Tracker->IsOverlapping(this, OtherComp);
}

bool UPrimitiveComponent::CanTrackOverlaps() const
{
	// PhysicsRecord is required as well as registration, since a registered component can be
	// without one, for instance when its world has no physics scene.
	if (!IsRegistered() || !bGenerateOverlapEvents || !PhysicsRecord || IsPendingKill() || !IsQueryCollisionEnabled())
	{
		return false;
	}
	const UWorld* World = GetWorld();
	if (!World || World->IsInitializingPlacedActors() || World->IsTearingDown())
	{
		return false;
	}
	const AActor* Owner = GetOwner();
	// A component without an owner may track; one with an owner waits until that actor is
	// initialised and stops when it is pending kill.
	return !Owner || (Owner->IsActorInitialized() && !Owner->IsPendingKill());
}

void UPrimitiveComponent::UpdateOverlaps(bool bDoNotifies)
{
	if (FOverlapTracker* Tracker = GetOverlapTracker())
	{
		Tracker->UpdateOverlaps(this, bDoNotifies);
	}
}

// Hits

void UPrimitiveComponent::DispatchHitEvents(UPrimitiveComponent* OtherComp, const FVector& NormalImpulse, const FHitResult& Hit, bool bSelfMoved)
{
	// The actor is told first, through NotifyHit and then OnActorHit, and the component last.
	// Validity is tested again before each call, because a handler may destroy the actor or this
	// component. OtherActor is null when nothing is known about the other side.
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp ? OtherComp->GetOwner() : nullptr;
	if (IsValid(MyActor))
	{
		MyActor->NotifyHit(this, OtherActor, OtherComp, bSelfMoved, Hit.ImpactPoint, Hit.ImpactNormal, NormalImpulse, Hit);
	}
	if (IsValid(MyActor))
	{
		MyActor->OnActorHit.Broadcast(MyActor, OtherActor, NormalImpulse, Hit);
	}
	if (IsValid(this))
	{
		OnComponentHit.Broadcast(this, OtherActor, OtherComp, NormalImpulse, Hit);
	}
}

void UPrimitiveComponent::DispatchBlockingHit(const FHitResult& BlockingHit)
{
	UPrimitiveComponent* Other = BlockingHit.GetComponent();
	// A sweep involves no collision solving, so the impulse is zero.
	DispatchHitEvents(Other, FVector::ZeroVector, BlockingHit, true);
	// Tested after the first dispatch, whose handlers may have destroyed the other component.
	if (!IsValid(Other))
	{
		return;
	}
	AActor* OtherActor = Other->GetOwner();
	// Both components belong to one actor, which the first dispatch has already told; a second one
	// would notify it twice for a single contact.
	if (OtherActor && OtherActor == GetOwner())
	{
		return;
	}
	Other->DispatchHitEvents(this, FVector::ZeroVector, NegatedHit(BlockingHit), false);
}

void UPrimitiveComponent::InjectHit(UPrimitiveComponent* Comp, UPrimitiveComponent* OtherComp, const FVector& NormalImpulse, const FHitResult& Hit)
{
	if (IsValid(Comp))
	{
		// Only Comp's side is told, so a caller that wants both sides informed needs a second call
		// with the roles exchanged.
		Comp->DispatchHitEvents(OtherComp, NormalImpulse, Hit, true);
	}
}

// Moves

bool UPrimitiveComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return Super::MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, Teleport);
	}
	FOverlapTracker& Tracker = *GetOverlapTracker();
	const FVector Start = GetComponentLocation();
	// A sweep needs a body, query collision and a real distance; a move that only rotates is
	// applied directly.
	const bool bCanSweep = bSweep && PhysicsRecord && IsQueryCollisionEnabled() && !Delta.IsNearlyZero();
	if (!bCanSweep)
	{
		// Holds back the request that OnUpdateTransform makes until the new transform is fully in
		// place.
		Tracker.BeginDeferUpdates();
		Super::MoveComponentImpl(Delta, NewRotation, false, nullptr, Teleport);
		Tracker.EndDeferUpdates();
		// An unblocked move still fills the result: time 1, with the requested start and end.
		if (OutHit)
		{
			*OutHit = FHitResult(1.f);
			OutHit->TraceStart = Start;
			OutHit->TraceEnd = Start + Delta;
		}
		return true;
	}

	// Must outlive the last use of Hits below; a sweep started by a handler takes the next level's
	// list.
	FMoveHits MoveHits;
	TArray<FHitResult>& Hits = MoveHits.Get();
	// What it overlaps already begins no overlap on the way, so the sweep leaves it out.
	Scene->SweepComponent(this, Delta, Hits, &Tracker.GetOverlaps(this));
	// Relies on the sweep placing a blocking hit, if any, at the end of the list.
	const bool bBlocked = Hits.Num() > 0 && Hits.Last().bBlockingHit;
	FVector ActualDelta = Delta;
	FHitResult BlockingHit(Start, Start + Delta);
	if (bBlocked)
	{
		BlockingHit = Hits.Last();
		const float Size = Delta.Size();
		// Stops 0.1 cm before the contact but never moves backwards: a 100 cm move blocked at time
		// 0.5 goes 49.9 cm, giving time 0.499, and a contact 0.05 cm away gives no movement.
		const float Distance = FMath::Max(0.f, BlockingHit.Time * Size - SweepPullBack);
		const float Time = Size > 0.f ? Distance / Size : 0.f;
		ActualDelta = Delta * Time;
		// The reported hit describes the shortened step, so its location is where the component
		// ends up. The entry in Hits keeps the original contact time for the touch loop.
		BlockingHit.Time = Time;
		BlockingHit.Distance = Distance;
		BlockingHit.Location = Start + ActualDelta;
	}

	Tracker.BeginDeferUpdates();
	// Only the translation was swept and shortened; the new rotation is applied in full even when
	// the way is blocked.
	Super::MoveComponentImpl(ActualDelta, NewRotation, false, nullptr, Teleport);
	// Overlaps along the path begin first; the update at the end of the move ends those left behind.
	const float BlockTime = bBlocked ? Hits.Last().Time : 1.f;
	for (const FHitResult& Touch : Hits)
	{
		// Touches beyond the block were never reached. CanTrackOverlaps is asked anew for each
		// touch, because handlers of an earlier overlap may have destroyed this component or
		// switched its overlaps off.
		if (Touch.bBlockingHit || Touch.Time > BlockTime || !CanTrackOverlaps())
		{
			continue;
		}
		UPrimitiveComponent* Other = Touch.GetComponent();
		// The pair test keeps an overlap from beginning twice when the path touches several bodies
		// of the same component.
		if (IsValid(Other) && Other->CanTrackOverlaps() && !Tracker.IsOverlapping(this, Other))
		{
			Tracker.BeginOverlap(this, Other, Touch.Item, true, true, Touch);
		}
	}
	Tracker.EndDeferUpdates();

	// Hit events wait until this move's deferral is closed. Overlap handlers may have destroyed
	// the component by then, hence the new test.
	if (bBlocked && IsValid(this))
	{
		DispatchBlockingHit(BlockingHit);
	}
	// Touches are not reported here: a move that only overlaps things returns an unblocked result.
	if (OutHit)
	{
		*OutHit = bBlocked ? BlockingHit : FHitResult(1.f);
		if (!bBlocked)
		{
			OutHit->TraceStart = Start;
			OutHit->TraceEnd = Start + Delta;
		}
	}
	// True even when the block left no room to move; callers learn that from OutHit.
	return true;
}

void UPrimitiveComponent::SetWorldTransformFromPhysics(const FTransform& NewWorld)
{
	// While this is set, OnUpdateTransform does not send the transform back to the scene it came
	// from. The flag belongs to this component alone, so attached children with bodies still
	// report their moves.
	bMovingFromPhysics = true;
	SetRelativeFromWorld(NewWorld, false, FRotator::ZeroRotator);
	// Most simulated bodies carry nothing; only then is there a subtree to walk.
	if (AttachChildren.Num() > 0)
	{
		PropagateTransformUpdate(ETeleportType::TeleportPhysics);
	}
	else
	{
		OnUpdateTransform(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
	}
	bMovingFromPhysics = false;
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return;
	}
	if (PhysicsRecord && !bMovingFromPhysics)
	{
		Scene->OnPrimitiveMoved(this, Teleport);
	}
	// Requested for moves made by physics too, since those change overlaps just the same.
	GetOverlapTracker()->RequestUpdate(this);
}

// Physics

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	// Stored before the registration test, so an early call is not lost; BeginPlay then does the
	// detaching.
	BodyInstance.bSimulatePhysics = bSimulate;
	if (!IsRegistered())
	{
		return;
	}
	// A body that starts simulating leaves its parent where it is.
	if (bSimulate && GetAttachParent())
	{
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	// Comes after the detachment, so the scene sees a component that no longer follows a parent.
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->OnPrimitiveCollisionChanged(this);
	}
}

bool UPrimitiveComponent::IsSimulatingPhysics(FName BoneName) const
{
	const FPhysScene* Scene = GetPhysicsScene();
	// BoneName plays no part: the answer is for the component as a whole.
	return Scene && Scene->IsSimulating(this);
}

void UPrimitiveComponent::SetEnableGravity(bool bGravityEnabled)
{
	BodyInstance.bEnableGravity = bGravityEnabled;
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->UpdateBodySettings(this);
	}
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName BoneName)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->SetLinearVelocity(this, GetBodyIndexForBone(BoneName), NewVel, bAddToCurrent);
	}
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName BoneName) const
{
	const FPhysScene* Scene = GetPhysicsScene();
	return Scene ? Scene->GetLinearVelocity(this, GetBodyIndexForBone(BoneName)) : FVector::ZeroVector;
}

void UPrimitiveComponent::SetAllPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		// INDEX_NONE addresses all bodies, where SetPhysicsLinearVelocity picks one by bone.
		Scene->SetLinearVelocity(this, INDEX_NONE, NewVel, bAddToCurrent);
	}
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent, FName BoneName)
{
	// The scene is given radians: 180 degrees per second becomes about 3.14.
	SetPhysicsAngularVelocityInRadians(NewAngVel * (PI / 180.f), bAddToCurrent, BoneName);
}

void UPrimitiveComponent::SetPhysicsAngularVelocityInRadians(FVector NewAngVel, bool bAddToCurrent, FName BoneName)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->SetAngularVelocity(this, GetBodyIndexForBone(BoneName), NewAngVel, bAddToCurrent);
	}
}

void UPrimitiveComponent::SetAllPhysicsAngularVelocityInDegrees(const FVector& NewAngVel, bool bAddToCurrent)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->SetAngularVelocity(this, INDEX_NONE, NewAngVel * (PI / 180.f), bAddToCurrent);
	}
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocityInDegrees(FName BoneName) const
{
	return GetPhysicsAngularVelocityInRadians(BoneName) * (180.f / PI);
}

FVector UPrimitiveComponent::GetPhysicsAngularVelocityInRadians(FName BoneName) const
{
	const FPhysScene* Scene = GetPhysicsScene();
	return Scene ? Scene->GetAngularVelocity(this, GetBodyIndexForBone(BoneName)) : FVector::ZeroVector;
}

void UPrimitiveComponent::AddImpulse(FVector Impulse, FName BoneName, bool bVelChange)
{
	// Impulses, forces, torques and velocities are not stored on the component, so without a scene
	// the call is dropped, unlike the damping and mass settings further down.
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->AddImpulse(this, GetBodyIndexForBone(BoneName), Impulse, bVelChange);
	}
}

void UPrimitiveComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->AddImpulseAtLocation(this, GetBodyIndexForBone(BoneName), Impulse, Location);
	}
}

void UPrimitiveComponent::AddForce(FVector Force, FName BoneName, bool bAccelChange)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->AddForce(this, GetBodyIndexForBone(BoneName), Force, bAccelChange);
	}
}

void UPrimitiveComponent::AddForceAtLocation(FVector Force, FVector Location, FName BoneName)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->AddForceAtLocation(this, GetBodyIndexForBone(BoneName), Force, Location);
	}
}

void UPrimitiveComponent::AddTorqueInRadians(FVector Torque, FName BoneName, bool bAccelChange)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->AddTorque(this, GetBodyIndexForBone(BoneName), Torque, bAccelChange);
	}
}

void UPrimitiveComponent::SetLinearDamping(float InDamping)
{
	// Stored before the scene is called, because UpdateBodySettings is handed only the component
	// and not the value.
	BodyInstance.LinearDamping = InDamping;
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->UpdateBodySettings(this);
	}
}

void UPrimitiveComponent::SetAngularDamping(float InDamping)
{
	BodyInstance.AngularDamping = InDamping;
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->UpdateBodySettings(this);
	}
}

void UPrimitiveComponent::SetMassScale(FName BoneName, float InMassScale)
{
	// One scale serves the whole component, whatever BoneName says.
	BodyInstance.MassScale = InMassScale;
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->UpdateBodySettings(this);
	}
}

void UPrimitiveComponent::SetMassOverrideInKg(FName BoneName, float MassInKg, bool bOverrideMass)
{
	BodyInstance.bOverrideMass = bOverrideMass;
	// The mass is stored even when bOverrideMass is false; the flag is what marks it as an
	// override.
	BodyInstance.MassInKgOverride = MassInKg;
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->UpdateBodySettings(this);
	}
}

float UPrimitiveComponent::GetMass() const
{
	const FPhysScene* Scene = GetPhysicsScene();
	// Zero means there is no scene, so test the result before dividing by it.
	return Scene ? Scene->GetMass(this) : 0.f;
}

void UPrimitiveComponent::WakeRigidBody(FName BoneName)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->Wake(this, GetBodyIndexForBone(BoneName));
	}
}

void UPrimitiveComponent::WakeAllRigidBodies()
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->Wake(this, INDEX_NONE);
	}
}

void UPrimitiveComponent::PutRigidBodyToSleep(FName BoneName)
{
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->Sleep(this, GetBodyIndexForBone(BoneName));
	}
}

int32 UPrimitiveComponent::GetBodyIndexForBone(FName BoneName) const
{
	const FPhysScene* Scene = GetPhysicsScene();
	// The 0 is only a fallback: the callers in this class look for a scene first and do not use
	// the index without one.
	return Scene ? Scene->FindBodyIndex(this, BoneName) : 0;
}

bool UPrimitiveComponent::RigidBodyIsAwake(FName BoneName) const
{
	const FPhysScene* Scene = GetPhysicsScene();
	return Scene && Scene->IsAwake(this, GetBodyIndexForBone(BoneName));
}

void UPrimitiveComponent::MoveAllBodiesTo(const FVector& Location)
{
	// Components that are not simulating stay where they are. The rest take the ordinary move
	// path, so children and overlaps follow.
	if (IsSimulatingPhysics())
	{
		SetWorldLocation(Location, false, nullptr, ETeleportType::TeleportPhysics);
	}
}

// Overrides

FVector UPrimitiveComponent::GetComponentVelocity() const
{
	// While simulating, the body decides how the component moves, so its velocity is the one to
	// report.
	if (IsSimulatingPhysics())
	{
		return GetPhysicsLinearVelocity();
	}
	return Super::GetComponentVelocity();
}

void UPrimitiveComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	// Compared before the base call, which may overwrite Mobility.
	const bool bChanged = Mobility != NewMobility;
	Super::SetMobility(NewMobility);
	if (bChanged)
	{
		if (FPhysScene* Scene = GetPhysicsScene())
		{
			Scene->OnPrimitiveCollisionChanged(this);
		}
	}
}

void UPrimitiveComponent::OnRegister()
{
	// The base goes first, because GetPhysicsScene returns null until the component counts as
	// registered.
	Super::OnRegister();
	FPhysScene* Scene = GetPhysicsScene();
	if (!Scene)
	{
		return;
	}
	Scene->AddPrimitive(this);
	// Registered late, on a live owner: overlaps begin now, with events.
	const AActor* Owner = GetOwner();
	const UWorld* World = GetWorld();
	// Without an owner, the world having begun play decides. An owner that is still starting up
	// gets no request from here.
	const bool bLive = Owner ? Owner->IsActorInitialized() : (World && World->HasBegunPlay());
	if (bLive)
	{
		GetOverlapTracker()->RequestUpdate(this);
	}
}

void UPrimitiveComponent::OnUnregister()
{
	FOverlapTracker* Tracker = GetOverlapTracker();
	if (Tracker)
	{
		// The order matters: overlaps end while the component is still registered and has its
		// bodies, then the scene lets go of it, then the tracker drops what it still holds. The
		// base comes last because GetPhysicsScene needs the registration.
		Tracker->ClearOverlaps(this, true);
	}
	if (FPhysScene* Scene = GetPhysicsScene())
	{
		Scene->RemovePrimitive(this);
	}
	if (Tracker)
	{
		Tracker->Forget(this);
	}
	Super::OnUnregister();
}

void UPrimitiveComponent::BeginPlay()
{
	Super::BeginPlay();
	// Covers components whose simulate flag was set before registration, when SetSimulatePhysics
	// returns without detaching.
	if (BodyInstance.bSimulatePhysics && GetAttachParent() && IsRegistered())
	{
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		if (FPhysScene* Scene = GetPhysicsScene())
		{
			Scene->OnPrimitiveCollisionChanged(this);
		}
	}
}

// Materials

UMaterialInstanceDynamic* UPrimitiveComponent::CreateAndSetMaterialInstanceDynamic(int32 ElementIndex)
{
	UMaterialInterface* Material = GetMaterial(ElementIndex);
	if (!Material)
	{
		UE_LOG(LogPrimitiveComponent, Warning, TEXT("CreateAndSetMaterialInstanceDynamic on %s: element %d has no material"), *GetPathName(), ElementIndex);
		return nullptr;
	}
	// An element that already shows a dynamic instance keeps it, so repeated calls return the same
	// object instead of stacking instances.
	if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(Material))
	{
		return Existing;
	}
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, this);
	SetMaterial(ElementIndex, Instance);
	return Instance;
}

void UPrimitiveComponent::SetMaterialOverride(TArray<UMaterialInterface*>& Overrides, int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (Overrides.Num() <= ElementIndex)
	{
		// Grows the list just far enough, with null entries that leave the mesh's materials in
		// force: setting element 3 of an empty list makes four entries, the first three null.
		Overrides.SetNum(ElementIndex + 1);
	}
	Overrides[ElementIndex] = Material;
}
