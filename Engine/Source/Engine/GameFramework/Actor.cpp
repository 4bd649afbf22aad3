/*
 * Carries an actor from spawn to destruction and keeps its list of components in step with it.
 * Spawning places the root, registers the components, runs construction, initialises the
 * components and then begins play; a deferred spawn stops after registration until FinishSpawning.
 * Destruction runs the other way, with end play and notifications first, then detaching,
 * unregistering and marking dead. State flags guard these steps, because handlers run in the
 * middle of them and may destroy the actor or call back in. Transform calls are forwarded to the
 * root component and fall back to neutral values without one.
 */
#include "GameFramework/Actor.h"

#include "Components/ChildActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Containers/NestedScratch.h"
#include "Engine/DamageEvents.h"
#include "Engine/LatentActionManager.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Logging/LogMacros.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

namespace
{
	/** The actor's components as they were when made, walked while handlers add or remove components. Actors are
	 *  destroyed and their components walked all fight long: the copy goes into storage kept for reuse. */
	class FComponentsCopy
	{
	public:
		// Copies pointers only, so a component can still be destroyed during the walk. The loops
		// that use the copy therefore test each entry before touching it.
		explicit FComponentsCopy(const TArray<UActorComponent*>& Components) { Scratch.Get() = Components; }
		UActorComponent* const* begin() { return Scratch.Get().GetData(); }
		UActorComponent* const* end() { return Scratch.Get().GetData() + Scratch.Get().Num(); }

	private:
		TNestedScratch<TArray<UActorComponent*>> Scratch;
	};
}

AActor::AActor()
{
	// Subclasses opt into ticking by setting bCanEverTick; with it false, BeginPlay never
	// registers the tick function and SetActorTickEnabled does nothing.
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.Target = this;
}

void AActor::PostInitProperties()
{
	Super::PostInitProperties();
	// Property initialisation has run since the constructor, so the target is set again to make
	// sure the tick function points at this actor.
	PrimaryActorTick.Target = this;
	TArray<UObject*> Subobjects;
	GetDefaultSubobjects(Subobjects);
	for (UObject* Subobject : Subobjects)
	{
		if (UActorComponent* Component = Cast<UActorComponent>(Subobject))
		{
			// AddOwnedComponent ignores duplicates, so a component that is already listed stays
			// listed once.
			AddOwnedComponent(Component);
		}
	}
	// With no root assigned, the first scene component created becomes the root.
	if (!RootComponent)
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (USceneComponent* Scene = Cast<USceneComponent>(Component))
			{
				RootComponent = Scene;
				break;
			}
		}
	}
}

// Lifecycle

void AActor::BeginPlay()
{
	// The tick function is registered here rather than at spawn, so an actor that has not begun
	// play does not tick.
	if (PrimaryActorTick.bCanEverTick && !IsTemplate())
	{
		PrimaryActorTick.RegisterTickFunction(GetWorld());
	}
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		// Components that already began play are skipped, as are those an earlier component's
		// handler destroyed or unregistered. Components added during this loop are not in the
		// copy.
		if (IsValid(Component) && Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->DispatchBeginPlay();
		}
	}
	if (InitialLifeSpan > 0.f)
	{
		// The timer starts before ReceiveBeginPlay, so a life span set there replaces the default
		// one instead of being overwritten by it.
		SetLifeSpan(InitialLifeSpan);
	}
	ReceiveBeginPlay();
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Handlers run first and the timers go last, so a timer that a handler sets on this actor
	// during end play is cleared too.
	ReceiveEndPlay(EndPlayReason);
	OnEndPlay.Broadcast(this, EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	// An actor can be destroyed after its tick was scheduled for the frame; this keeps Tick from
	// running on it.
	if (!IsPendingKillPending())
	{
		Tick(DeltaTime);
	}
}

void AActor::Destroyed()
{
	ReceiveDestroyed();
	OnDestroyed.Broadcast(this);
}

void AActor::PostInitializeComponents()
{
}

// Stops simulation, collision and display before destroying, so the end-play and destroyed
// handlers see an actor that is already out of play.
void AActor::OnFellBelowKillZ()
{
	if (UPrimitiveComponent* RootPrimitive = Cast<UPrimitiveComponent>(RootComponent))
	{
		RootPrimitive->SetSimulatePhysics(false);
	}
	SetActorEnableCollision(false);
	SetActorHiddenInGame(true);
	Destroy();
}

void AActor::OutsideWorldBounds()
{
	Destroy();
}

// Broadcasts the point or radial event first and the general one after it, each only for a
// non-zero amount. Returns the amount after radial falloff; point and plain damage pass through
// unchanged.
float AActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const UDamageType* DamageType = DamageEvent.GetDamageTypeDefault();
	float ActualDamage = DamageAmount;
	if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
	{
		const FPointDamageEvent& PointEvent = static_cast<const FPointDamageEvent&>(DamageEvent);
		if (ActualDamage != 0.f)
		{
			const FHitResult& Hit = PointEvent.HitInfo;
			OnTakePointDamage.Broadcast(this, ActualDamage, EventInstigator, Hit.ImpactPoint, Hit.GetComponent(), Hit.BoneName, PointEvent.ShotDirection, DamageType, DamageCauser);
		}
	}
	else if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		// The blast reaches the actor at its nearest hit; without hits it is out of reach and only the minimum remains.
		const FRadialDamageEvent& RadialEvent = static_cast<const FRadialDamageEvent&>(DamageEvent);
		const FHitResult* Nearest = nullptr;
		float NearestDistSquared = 0.f;
		for (const FHitResult& Hit : RadialEvent.ComponentHits)
		{
			// Squared distances are enough for comparing, so only the winner needs a square root.
			// With hits 300 and 200 from the origin, 40000 beats 90000 and the scale is looked up
			// at 200.
			const float DistSquared = FVector::DistSquared(Hit.ImpactPoint, RadialEvent.Origin);
			if (!Nearest || DistSquared < NearestDistSquared)
			{
				Nearest = &Hit;
				NearestDistSquared = DistSquared;
			}
		}
		const float Scale = Nearest ? RadialEvent.Params.GetDamageScale(FMath::Sqrt(NearestDistSquared)) : 0.f;
		// Scale 1 gives the full amount and scale 0 the minimum. With a minimum of 10, an amount
		// of 100 and a scale of 0.5, the actor takes 55.
		ActualDamage = FMath::Lerp(RadialEvent.Params.MinimumDamage, DamageAmount, Scale);
		if (ActualDamage != 0.f)
		{
			OnTakeRadialDamage.Broadcast(this, ActualDamage, DamageType, RadialEvent.Origin, Nearest ? *Nearest : FHitResult(), EventInstigator, DamageCauser);
		}
	}
	if (ActualDamage != 0.f)
	{
		OnTakeAnyDamage.Broadcast(this, ActualDamage, DamageType, EventInstigator, DamageCauser);
	}
	return ActualDamage;
}

// Returns true when the actor is destroyed or already on its way there, and false, with nothing
// changed, for a template or an actor without a world. The steps below depend on their order:
// handlers run while the components are still registered and valid.
bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	// The flag is set before any handler runs, so a handler that calls Destroy again returns here
	// instead of starting a second teardown.
	if (bActorIsBeingDestroyed || IsPendingKill())
	{
		return true;
	}
	UWorld* World = GetWorld();
	if (!World || IsTemplate())
	{
		return false;
	}
	// 1-2: flagged, then end play on the actor and its begun components, then the destroyed notifications.
	bActorIsBeingDestroyed = true;
	RouteEndPlay(EEndPlayReason::Destroyed);
	Destroyed();
	World->OnActorDestroyed.Broadcast(this);

	// 3: attached actors survive where they are; child actors go with their parent.
	TArray<AActor*> Attached;
	// Gathered into a separate list first, because each detach changes the child arrays that
	// GetAttachedActors reads.
	GetAttachedActors(Attached);
	for (AActor* Other : Attached)
	{
		if (IsValid(Other) && Other->GetParentActor() != this)
		{
			Other->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	// Copied after the end-play and destroyed handlers, so components they added are included. The
	// later steps walk the same copy, which unregistering cannot disturb.
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (UChildActorComponent* ChildComponent = Cast<UChildActorComponent>(Component))
		{
			ChildComponent->DestroyChildActor();
		}
	}

	// 4: off the parent.
	if (RootComponent && RootComponent->GetAttachParent())
	{
		// Removes this actor from its parent's children, so the parent no longer reports it as
		// attached.
		RootComponent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}

	// 5-6: out of the world (overlaps end when primitives unregister).
	World->RemoveActorFromList(this);

	// 7: components unregister; timers and latent actions go.
	UnregisterAllComponents();
	PrimaryActorTick.UnRegisterTickFunction();
	FTimerManager& Timers = World->GetTimerManager();
	// EndPlay clears timers too, but it runs only for actors that began play, and the destroyed
	// handlers may have set new ones since.
	Timers.ClearAllTimersForObject(this);
	World->GetLatentActionManager().RemoveActionsForObject(this);
	for (UActorComponent* Component : Components)
	{
		if (Component)
		{
			Timers.ClearAllTimersForObject(Component);
			World->GetLatentActionManager().RemoveActionsForObject(Component);
		}
	}

	// 8: dead, still allocated until the world goes.
	for (UActorComponent* Component : Components)
	{
		if (Component && !Component->IsPendingKill())
		{
			// Marking has to wait until here: RouteEndPlay skips components that are no longer
			// valid, so marking them earlier would cost them their end play.
			Component->MarkPendingKill();
		}
	}
	MarkPendingKill();
	return true;
}

void AActor::K2_DestroyActor()
{
	Destroy();
}

// Restarts the countdown from now on each call with a positive value; zero or less cancels it and
// the actor lives on.
void AActor::SetLifeSpan(float InLifespan)
{
	UWorld* World = GetWorld();
	if (!World || IsTemplate())
	{
		// No timer can run here, so the value is kept as the default that BeginPlay turns into a
		// timer.
		InitialLifeSpan = InLifespan;
		return;
	}
	if (InLifespan > 0.f)
	{
		World->GetTimerManager().SetTimer(TimerHandle_LifeSpanExpired, this, &AActor::LifeSpanExpired, InLifespan);
	}
	else
	{
		World->GetTimerManager().ClearTimer(TimerHandle_LifeSpanExpired);
	}
}

float AActor::GetLifeSpan() const
{
	const UWorld* World = GetWorld();
	// Zero means that no countdown is running, not that the actor is about to expire. An
	// InitialLifeSpan that BeginPlay has not applied yet also reads as zero.
	if (!World || !World->GetTimerManager().IsTimerActive(TimerHandle_LifeSpanExpired))
	{
		return 0.f;
	}
	return World->GetTimerManager().GetTimerRemaining(TimerHandle_LifeSpanExpired);
}

void AActor::LifeSpanExpired()
{
	Destroy();
}

// Spawning

void AActor::PostSpawnInitialize(const FTransform* SpawnTransform, const FRotator* SpawnRotation, bool bDeferConstruction)
{
	// Without a spawn transform, the root keeps its class defaults.
	if (SpawnTransform && RootComponent)
	{
		// The root's default relative transform is applied on top of the spawn transform.
		const FTransform Default = RootComponent->GetRelativeTransform();
		const FRotator DefaultRotation = RootComponent->RelativeRotation;
		// The left transform applies first. A root with a default offset of (0, 0, 50), spawned at
		// (100, 0, 0) with no rotation and unit scale, ends up at (100, 0, 50).
		const FTransform NewWorld = Default * *SpawnTransform;
		// The values are written straight into the root because it is not registered yet; the
		// components then register at the final place instead of being moved there.
		RootComponent->RelativeLocation = NewWorld.GetTranslation();
		RootComponent->RelativeScale3D = NewWorld.GetScale3D();
		// A zero default rotation adds nothing, so the caller's rotator goes in with its angles as
		// given. Otherwise the combined rotation has to be read back from NewWorld.
		if (SpawnRotation && DefaultRotation.IsZero())
		{
			RootComponent->RelativeRotation = *SpawnRotation;
		}
		else
		{
			RootComponent->RelativeRotation = NewWorld.Rotator();
		}
	}
	RegisterAllComponents();
	if (bDeferConstruction)
	{
		bDeferredSpawnPending = true;
		// Remembered so that FinishSpawning can tell how far the final transform differs from the
		// one used now.
		DeferredSpawnTransform = SpawnTransform ? *SpawnTransform : GetActorTransform();
		return;
	}
	FinishSpawningInternal();
}

void AActor::FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform)
{
	// Only the first call after a deferred spawn gets through. Ordinary spawns, repeated calls and
	// actors destroyed in the meantime are left alone.
	if (!bDeferredSpawnPending || IsPendingKillPending())
	{
		return;
	}
	bDeferredSpawnPending = false;
	if (!bIsDefaultTransform && RootComponent && !Transform.Equals(DeferredSpawnTransform))
	{
		// Whatever moved the actor since the deferred spawn stays; the change of spawn transform applies on top.
		const FTransform Current = RootComponent->GetComponentTransform();
		// Takes the actor's pose relative to the old spawn transform and reapplies it to the new
		// one. Deferred at X 100, moved to 130 and finished at 200, the actor lands at 230 when no
		// rotation or scale is involved.
		RootComponent->SetWorldTransform(Current.GetRelativeTransform(DeferredSpawnTransform) * Transform, false, nullptr, ETeleportType::TeleportPhysics);
	}
	FinishSpawningInternal();
}

void AActor::FinishSpawningInternal()
{
	if (!bHasRunConstruction)
	{
		// Set before the call, so construction that leads back here does not run a second time.
		bHasRunConstruction = true;
		OnActorConstruction(GetActorTransform());
	}
	// Construction is open to subclasses and may destroy the actor, so the check is repeated after
	// each such step before going on.
	if (IsPendingKillPending())
	{
		return;
	}
	InitializeComponents();
	if (IsPendingKillPending())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (World && !ShouldDeferBeginPlay())
	{
		DispatchBeginPlay();
	}
	// Overlaps present where the actor appears begin now, with events (map actors get theirs when the load ends).
	if (World && !World->IsInitializingPlacedActors() && !IsPendingKillPending())
	{
		// Runs after begin play, so an actor that begins play at spawn has done so before its
		// first overlap events arrive.
		UpdateOverlaps(true);
	}
}

bool AActor::ShouldDeferBeginPlay() const
{
	// A child actor waits for the component that spawned it, so it does not begin play ahead of
	// its parent.
	if (ParentComponent && !ParentComponent->HasBegunPlay())
	{
		return true;
	}
	const UWorld* World = GetWorld();
	// A deferred actor is not forgotten: the world's begin-play pass walks the actor list and also
	// reaches actors added while it runs.
	return !World || !World->HasBegunPlay() || World->IsActorPendingInBeginPlayPass(this);
}

// Activates each registered component before initialising it, and calls PostInitializeComponents
// once the loop is through. Components that are already active or initialised are not handled
// twice.
void AActor::InitializeComponents()
{
	PreInitializeComponents();
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (!IsValid(Component) || !Component->IsRegistered())
		{
			continue;
		}
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
	// Set before PostInitializeComponents, so code running there already sees the actor as
	// initialised.
	bActorInitialized = true;
	PostInitializeComponents();
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || bActorIsBeginningPlay || IsPendingKillPending() || !GetWorld() || IsTemplate())
	{
		return;
	}
	// Marks the time inside BeginPlay. It stops a nested call from beginning play twice, and it
	// lets RouteEndPlay run EndPlay for an actor destroyed within its own BeginPlay.
	bActorIsBeginningPlay = true;
	BeginPlay();
	bActorIsBeginningPlay = false;
	bActorHasBegunPlay = true;
}

void AActor::RouteEndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (bHasEndedPlay)
	{
		return;
	}
	// Set before the handlers, so end play is routed at most once even if one of them destroys the
	// actor.
	bHasEndedPlay = true;
	if (bActorHasBegunPlay || bActorIsBeginningPlay)
	{
		EndPlay(EndPlayReason);
	}
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component))
		{
			// Routed even when the actor itself never began play, since a component can have begun
			// on its own.
			Component->RouteEndPlay(EndPlayReason);
		}
	}
}

// Transform

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

// The result tells only whether there was a root to move. A sweep that stops early still returns
// true, so read OutSweepHitResult to learn how far it got.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		// A hit time of 1 stands for a path completed without a hit, so the caller does not read a
		// stale result.
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.f);
		}
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	// Rotation alone is never swept, hence the fixed false and null.
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.f);
		}
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		if (OutSweepHitResult)
		{
			*OutSweepHitResult = FHitResult(1.f);
		}
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::K2_SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	return SetActorLocationAndRotation(NewLocation, NewRotation, bSweep, &SweepHitResult, bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None);
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::AddActorWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddWorldRotation(DeltaRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::AddActorLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->AddLocalOffset(DeltaLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

bool AActor::K2_TeleportTo(FVector DestLocation, FRotator DestRotation)
{
	// Moves without a sweep, so nothing between the start and the destination stops the actor.
	return SetActorLocationAndRotation(DestLocation, DestRotation, false, nullptr, ETeleportType::TeleportPhysics);
}

FVector AActor::GetVelocity() const
{
	return RootComponent ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

float AActor::GetDistanceTo(const AActor* OtherActor) const
{
	// Measured between the root locations, not the surfaces. A null actor gives 0, the same as two
	// actors at one spot.
	return OtherActor ? FVector::Dist(GetActorLocation(), OtherActor->GetActorLocation()) : 0.f;
}

// State switches

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	bHidden = bNewHidden;
}

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bActorEnableCollision == bNewActorEnableCollision)
	{
		return;
	}
	// Stored before the loop, so a component that reads the flag in its callback gets the new
	// value.
	bActorEnableCollision = bNewActorEnableCollision;
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (IsValid(Primitive))
		{
			Primitive->OnComponentCollisionSettingsChanged();
		}
	}
}

void AActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
	ReceiveActorBeginOverlap(OtherActor);
}

void AActor::NotifyActorEndOverlap(AActor* OtherActor)
{
	ReceiveActorEndOverlap(OtherActor);
}

void AActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	ReceiveHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
}

void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
	OverlappingActors.Reset();
	TArray<AActor*> PerComponent;
	for (const UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (!IsValid(Primitive))
		{
			continue;
		}
		Primitive->GetOverlappingActors(PerComponent, ClassFilter);
		for (AActor* Other : PerComponent)
		{
			// Primitives of the same actor can overlap each other, so the actor itself is filtered
			// out.
			if (Other != this)
			{
				// Two primitives touching the same actor still give one entry.
				OverlappingActors.AddUnique(Other);
			}
		}
	}
}

void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutComponents) const
{
	OutComponents.Reset();
	TArray<UPrimitiveComponent*> PerComponent;
	for (const UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (!IsValid(Primitive))
		{
			continue;
		}
		// Overlaps are kept as each primitive reports them, without the filter on this actor that
		// GetOverlappingActors applies.
		Primitive->GetOverlappingComponents(PerComponent);
		for (UPrimitiveComponent* Other : PerComponent)
		{
			OutComponents.AddUnique(Other);
		}
	}
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	if (!Other)
	{
		return false;
	}
	for (const UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (Primitive && Primitive->IsOverlappingActor(Other))
		{
			return true;
		}
	}
	return false;
}

void AActor::UpdateOverlaps(bool bDoNotifies)
{
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		// Notifications from an earlier primitive may destroy or unregister a later one in the
		// list, so each is checked just before use.
		if (IsValid(Primitive) && Primitive->IsRegistered())
		{
			Primitive->UpdateOverlaps(bDoNotifies);
		}
	}
}

void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (IsTemplate() || !PrimaryActorTick.bCanEverTick)
	{
		return;
	}
	PrimaryActorTick.SetTickFunctionEnable(bEnabled);
}

void AActor::AddTickPrerequisiteActor(AActor* PrerequisiteActor)
{
	// Both sides must be able to tick: a prerequisite that never ticks gives this actor no moment
	// to wait for.
	if (PrimaryActorTick.bCanEverTick && PrerequisiteActor && PrerequisiteActor->PrimaryActorTick.bCanEverTick)
	{
		PrimaryActorTick.AddPrerequisite(PrerequisiteActor, PrerequisiteActor->PrimaryActorTick);
	}
}

void AActor::AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent)
{
	if (PrimaryActorTick.bCanEverTick && PrerequisiteComponent && PrerequisiteComponent->PrimaryComponentTick.bCanEverTick)
	{
		PrimaryActorTick.AddPrerequisite(PrerequisiteComponent, PrerequisiteComponent->PrimaryComponentTick);
	}
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None never matches, even if the tag list holds an empty entry.
	return !Tag.IsNone() && Tags.Contains(Tag);
}

float AActor::GetActorTimeDilation() const
{
	const UWorld* World = GetWorld();
	// The two dilations multiply: a custom 0.5 in a world running at 0.5 gives 0.25.
	return CustomTimeDilation * (World ? World->GetEffectiveTimeDilation() : 1.f);
}

// Relations

void AActor::SetOwner(AActor* NewOwner)
{
	// Walks up the new owner's chain and refuses a loop, keeping the old owner. If A owns B,
	// A.SetOwner(B) visits B, then A, and stops. Null skips the loop and clears the owner.
	for (AActor* Check = NewOwner; Check; Check = Check->Owner)
	{
		if (Check == this)
		{
			UE_LOG(LogActor, Warning, TEXT("SetOwner: %s cannot own itself through %s"), *GetName(), *NewOwner->GetName());
			return;
		}
	}
	Owner = NewOwner;
}

AController* AActor::GetInstigatorController() const
{
	return Instigator ? Instigator->GetController() : nullptr;
}

AActor* AActor::GetParentActor() const
{
	// The parent here is the actor whose child actor component made this one; GetAttachParentActor
	// follows the scene attachment instead.
	return ParentComponent ? ParentComponent->GetOwner() : nullptr;
}

UChildActorComponent* AActor::GetParentComponent() const
{
	return ParentComponent;
}

void AActor::GetAllChildActors(TArray<AActor*>& ChildActors, bool bIncludeDescendants) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		const UChildActorComponent* ChildComponent = Cast<UChildActorComponent>(Component);
		AActor* Child = ChildComponent ? ChildComponent->GetChildActor() : nullptr;
		if (Child)
		{
			// Appends without clearing the array, which the recursion needs. Each child comes
			// before its own descendants.
			ChildActors.Add(Child);
			if (bIncludeDescendants)
			{
				Child->GetAllChildActors(ChildActors, true);
			}
		}
	}
}

void AActor::GetAttachedActors(TArray<AActor*>& OutActors, bool bResetArray) const
{
	if (bResetArray)
	{
		OutActors.Reset();
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		const USceneComponent* Scene = Cast<USceneComponent>(Component);
		if (!Scene)
		{
			continue;
		}
		for (USceneComponent* Child : Scene->GetAttachChildren())
		{
			AActor* ChildOwner = Child ? Child->GetOwner() : nullptr;
			// Counts another actor only when its root is attached here; one that has merely a
			// lesser component attached is left out, as are this actor's own components.
			if (ChildOwner && ChildOwner != this && ChildOwner->GetRootComponent() == Child)
			{
				OutActors.AddUnique(ChildOwner);
			}
		}
	}
}

AActor* AActor::GetAttachParentActor() const
{
	USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
	return Parent ? Parent->GetOwner() : nullptr;
}

FName AActor::GetAttachParentSocketName() const
{
	return RootComponent ? RootComponent->GetAttachSocketName() : NAME_None;
}

void AActor::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	// A null parent leaves the current attachment as it is; use DetachFromActor to let go.
	if (RootComponent && Parent)
	{
		RootComponent->AttachToComponent(Parent, AttachmentRules, SocketName);
	}
}

void AActor::AttachToActor(AActor* ParentActor, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (ParentActor && ParentActor != this)
	{
		// A parent actor without a root passes null on, and AttachToComponent then ignores the
		// request.
		AttachToComponent(ParentActor->GetRootComponent(), AttachmentRules, SocketName);
	}
}

void AActor::K2_AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule LocationRule, EAttachmentRule RotationRule, EAttachmentRule ScaleRule, bool bWeldSimulatedBodies)
{
	AttachToComponent(Parent, FAttachmentTransformRules(LocationRule, RotationRule, ScaleRule, bWeldSimulatedBodies), SocketName);
}

void AActor::DetachFromActor(const FDetachmentTransformRules& DetachmentRules)
{
	if (RootComponent)
	{
		RootComponent->DetachFromComponent(DetachmentRules);
	}
}

// Components

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// Only a component this actor owns can become its root. Null is accepted and leaves the actor
	// without one.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = ComponentClass.Get();
	// A null class finds nothing here, whereas GetComponentsByClass takes null to mean every
	// component.
	if (!Class)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && !Component->IsPendingKill() && Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

TArray<UActorComponent*> AActor::GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Result;
	UClass* Class = ComponentClass.Get();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && !Component->IsPendingKill() && (!Class || Component->IsA(Class)))
		{
			Result.Add(Component);
		}
	}
	return Result;
}

TArray<UActorComponent*> AActor::GetComponentsByTag(TSubclassOf<UActorComponent> ComponentClass, FName Tag) const
{
	TArray<UActorComponent*> Result;
	for (UActorComponent* Component : GetComponentsByClass(ComponentClass))
	{
		if (Component->ComponentHasTag(Tag))
		{
			Result.Add(Component);
		}
	}
	return Result;
}

void AActor::ForEachComponent(bool bIncludeFromChildActors, const TFunction<void(UActorComponent*)>& Visit) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && !Component->IsPendingKill())
		{
			// The loop runs over the live list, not a copy, so Visit must not add or remove
			// components of this actor.
			Visit(Component);
		}
	}
	if (bIncludeFromChildActors)
	{
		TArray<AActor*> Children;
		GetAllChildActors(Children, true);
		for (AActor* Child : Children)
		{
			// The list already holds all descendants, so each child visits only its own
			// components; passing true would visit grandchildren again.
			Child->ForEachComponent(false, Visit);
		}
	}
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (!World || IsTemplate())
	{
		return;
	}
	// The root first, so children register under a registered parent.
	if (RootComponent && !RootComponent->IsRegistered())
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	// Copied after the root registers, so components added during that step are included. Those
	// already registered are skipped, which makes a repeated call harmless.
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && !Component->IsRegistered())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
}

void AActor::UnregisterAllComponents()
{
	FComponentsCopy Components(OwnedComponents);
	for (UActorComponent* Component : Components)
	{
		// Tests for null rather than validity, so a component already marked dead still gets
		// unregistered.
		if (Component && Component->IsRegistered())
		{
			Component->UnregisterComponent();
		}
	}
}

void AActor::GetActorBounds(bool bOnlyCollidingComponents, FVector& Origin, FVector& BoxExtent) const
{
	FBox Bounds(ForceInit);
	for (const UActorComponent* Component : OwnedComponents)
	{
		const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
		if (!IsValid(Primitive) || !Primitive->IsRegistered() || (bOnlyCollidingComponents && !Primitive->IsCollisionEnabled()))
		{
			continue;
		}
		// The box starts empty and grows to enclose each primitive. Bounds of X 0 to 100 and 300
		// to 400 give an origin of 200 and an extent of 200 on that axis.
		Bounds += Primitive->GetWorldBounds();
	}
	// Nothing qualified, so the bounds shrink to a point at the actor's location.
	if (!Bounds.IsValid)
	{
		Origin = GetActorLocation();
		BoxExtent = FVector::ZeroVector;
		return;
	}
	Bounds.GetCenterAndExtents(Origin, BoxExtent);
}

// World

UWorld* AActor::GetWorld() const
{
	// A template reports no world whatever its outer is, so the null checks on GetWorld in this
	// class stop templates as well.
	if (IsTemplate())
	{
		return nullptr;
	}
	return Super::GetWorld();
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	// Callers need an actor in a world. Templates fail here, so code that may run on them should
	// test GetWorld first.
	check(World);
	return World->GetTimerManager();
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component)
	{
		OwnedComponents.AddUnique(Component);
	}
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	// The rest keep their order, which decides the component FindComponentByClass returns when
	// several match.
	OwnedComponents.Remove(Component);
}
