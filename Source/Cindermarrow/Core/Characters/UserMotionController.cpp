/*
 * Runs one tracked hand of the player: it selects a pickup by touch or by trace, pulls it to the
 * palm through a physics handle, and then drops, throws or fires it. OverlappedObject is the
 * selection and AttachedObject the held object; GrabActor turns the first into the second, and
 * DropActor clears the second. Tick refreshes the selection, moves the handle's target to the
 * palm, eases recoil back and feeds the throw arc. SetupHand has to supply the pawn before an arc
 * can take its launch velocity. Contacts of the hit sphere become punches, and damage to the hand
 * is passed on to the pawn.
 */
#include "Core/Characters/UserMotionController.h"

#include "CollisionQueryParams.h"
#include "Components/ArrowComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/MotionControllerProjectilePath.h"
#include "Core/Damage/PunchDamageType.h"
#include "Core/Placeables/Pickupables/OculusTouchController.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "MotionControllerComponent.h"
#include "PaperSpriteComponent.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"
#include "Sound/SoundWave.h"
#include "TimerManager.h"

namespace
{
	const FName NoCollisionProfile(TEXT("NoCollision"));
	const FName GrabOverlapProfile(TEXT("GrabOverlap"));
	const FName OpenHandProfile(TEXT("PlayerOpenHand"));
	const FName ClosedHandProfile(TEXT("PlayerClosedHand"));
	const FName GrabTraceTag(TEXT("CM_Trace"));

	/** The project's grab-trace channel (21). */
	constexpr ECollisionChannel GrabTraceChannel = ECC_GameTraceChannel8;
	/** The pull-in of a grab lasts this long before the held object locks to the palm. */
	constexpr float GrabSnapDelay = 0.33f;
	/** The no-shoot sprite stays up this long after the last pull. */
	constexpr float NoShootIndicatorTime = 1.f;
	constexpr float PunchDamage = 10.f;
	// Starting speed of the pull-in; with the speed-up below it has grown to about 10 + 100 * 0.33
	// = 43 when the snap timer fires.
	constexpr float GrabInterpolationSpeed = 10.f;
	/** Per second of grab: the pull-in speeds up so that the object reaches the palm in time. */
	constexpr float GrabInterpolationSpeedUp = 100.f;
}

AUserMotionController::AUserMotionController()
{
	PrimaryActorTick.bCanEverTick = true;
	Tags.Add(FName(TEXT("Player")));

	MotionController = CreateDefaultSubobject<UMotionControllerComponent>(TEXT("MotionController"));
	MotionController->SetCollisionProfileName(NoCollisionProfile);
	SetRootComponent(MotionController);

	// Recoil offsets this holder, not the tracked root. The mesh, grab arrow and no-shoot sprite
	// below it move with the recoil, while the two spheres hang from MotionController and stay at
	// the tracked pose.
	HandMeshHolder = CreateDefaultSubobject<USceneComponent>(TEXT("HandMeshHolder"));
	HandMeshHolder->SetupAttachment(MotionController);

	HandMesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("HandMesh"));
	HandMesh->SetupAttachment(HandMeshHolder);
	HandMesh->SetSimulatePhysics(false);
	HandMesh->SetEnableGravity(false);
	HandMesh->SetCollisionProfileName(NoCollisionProfile);
	HandMesh->SetNotifyRigidBodyCollision(false);
	HandMesh->SetCastShadow(false);
	HandMesh->SetMobility(EComponentMobility::Movable);

	GrabDirection = CreateDefaultSubobject<UArrowComponent>(TEXT("GrabDirection"));
	GrabDirection->SetupAttachment(HandMesh);
	GrabDirection->ArrowSize = 0.2f;
	GrabDirection->ArrowColor = FColor(255, 255, 0, 255);

	SphereOverlap = CreateDefaultSubobject<USphereComponent>(TEXT("SphereOverlap"));
	SphereOverlap->SetupAttachment(MotionController);
	SphereOverlap->ShapeColor = FColor(0, 255, 0, 255);
	SphereOverlap->bGenerateOverlapEvents = true;
	SphereOverlap->SetCollisionProfileName(GrabOverlapProfile);
	SphereOverlap->SetSphereRadius(15.f);

	HandHitSphere = CreateDefaultSubobject<USphereComponent>(TEXT("HandHitSphere"));
	HandHitSphere->SetupAttachment(MotionController);
	HandHitSphere->ShapeColor = FColor(127, 0, 255, 255);
	// Overlap events here and hit notification below are both needed: one feeds OnHandOverlap, the
	// other OnHandHit.
	HandHitSphere->bGenerateOverlapEvents = true;
	HandHitSphere->SetCollisionProfileName(OpenHandProfile);
	HandHitSphere->SetNotifyRigidBodyCollision(true);
	HandHitSphere->SetSphereRadius(10.f);

	NoShootIndicatorSprite = CreateDefaultSubobject<UPaperSpriteComponent>(TEXT("NoShootIndicatorSprite"));
	NoShootIndicatorSprite->SetupAttachment(HandMesh);
	NoShootIndicatorSprite->SetCollisionProfileName(NoCollisionProfile);
	NoShootIndicatorSprite->SetCanEverAffectNavigation(false);
	NoShootIndicatorSprite->SetHiddenInGame(true, true);

	GrabPhysicsHandle = CreateDefaultSubobject<UPhysicsHandleComponent>(TEXT("GrabPhysicsHandle"));
	// Hard constraints hold the object at the handle's target; the lag seen during a grab comes
	// from the target's interpolation alone.
	GrabPhysicsHandle->bSoftLinearConstraint = false;
	GrabPhysicsHandle->bSoftAngularConstraint = false;
	GrabPhysicsHandle->SetInterpolationSpeed(GrabInterpolationSpeed);
}

// Set-up

void AUserMotionController::SetupHand(AMotionControllerPawn* Pawn, EControllerHand InHand, float InGrabRange)
{
	// The fields come first because SpawnThrowArc hands the pawn on to the arc. BeginPlay also
	// reads Hand to decide on mirroring.
	GrabRange = InGrabRange;
	MotionControllerPawn = Pawn;
	Hand = InHand;
	SpawnThrowArc();
}

// Without a world or a suitable class ThrowProjectilePath stays null. The hand still grabs and
// drops then, but ThrowActor leaves the object in the hand.
void AUserMotionController::SpawnThrowArc()
{
	UClass* ArcClass = ThrowProjectilePathClass.Get();
	UWorld* World = GetWorld();
	if (!World || !ArcClass || !ArcClass->IsChildOf(AMotionControllerProjectilePath::StaticClass()))
	{
		return;
	}
	ThrowProjectilePath = Cast<AMotionControllerProjectilePath>(World->SpawnActor(ArcClass));
	if (!ThrowProjectilePath)
	{
		return;
	}
	ThrowProjectilePath->MotionControllerPawn = MotionControllerPawn;
	ThrowProjectilePath->UserMotionController = this;
	if (MotionControllerPawn)
	{
		// Copied once. ThrowActor reads the arc's value, so a later change on the pawn does not
		// reach a throw by itself.
		ThrowProjectilePath->LaunchVelocity = MotionControllerPawn->LaunchVelocity;
	}
}

void AUserMotionController::OnActorConstruction(const FTransform& Transform)
{
	Super::OnActorConstruction(Transform);
	if (MotionController)
	{
		MotionController->Hand = Hand;
	}
}

void AUserMotionController::BeginPlay()
{
	Super::BeginPlay();

	UClass* ModelClass = OculusTouchControllerClass.Get();
	UWorld* World = GetWorld();
	if (World && ModelClass && ModelClass->IsChildOf(AOculusTouchController::StaticClass()))
	{
		OculusTouchController = Cast<AOculusTouchController>(World->SpawnActor(ModelClass));
		if (OculusTouchController && OculusTouchController->MeshComponent)
		{
			OculusTouchController->MeshComponent->SetEnableGravity(false);
		}
	}

	if (Hand == EControllerHand::Left)
	{
		// Mirror the left hand (and its controller model) from the right-handed assets.
		const auto Mirror = [](USceneComponent* Component)
		{
			if (Component)
			{
				const FVector Scale = Component->GetComponentScale();
				// The negative Y flips the mesh across its local XZ plane: a scale of (1, 1, 1)
				// becomes (1, -1, 1). Running this twice would undo it.
				Component->SetRelativeScale3D(FVector(Scale.X, -Scale.Y, Scale.Z));
			}
		};
		Mirror(HandMesh);
		if (OculusTouchController)
		{
			Mirror(OculusTouchController->MeshComponent);
		}
	}

	if (HandHitSphere)
	{
		// Blocking contacts arrive through the first binding and passing ones through the second;
		// both end in HandHitActor.
		HandHitSphere->OnComponentHit.AddDynamic(this, &AUserMotionController::OnHandHit);
		HandHitSphere->OnComponentBeginOverlap.AddDynamic(this, &AUserMotionController::OnHandOverlap);
	}
	if (SphereOverlap)
	{
		SphereOverlap->OnComponentBeginOverlap.AddDynamic(this, &AUserMotionController::OnObjectBeginOverlap);
		SphereOverlap->OnComponentEndOverlap.AddDynamic(this, &AUserMotionController::OnObjectEndOverlap);
	}
}

void AUserMotionController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateOverlappedActor();
	UpdateGrabHandle(DeltaSeconds);

	if (!bWantsToRecoil && HandMeshHolder)
	{
		// The pull-back keeps its real-time pace in slow motion.
		const float Dilation = GetWorld() ? UGameplayStatics::GetGlobalTimeDilation(this) : 1.f;
		const float Speed = HandCenterPullStrength / (Dilation * Dilation);
		// Each step covers a share of the remaining offset, so the hand slows as it nears its rest
		// pose at zero. A Speed of zero or less makes both interpolations jump there at once.
		const FRotator Rotation = FMath::RInterpTo(HandMeshHolder->RelativeRotation, FRotator::ZeroRotator, DeltaSeconds, Speed);
		const FVector Location = FMath::VInterpTo(HandMeshHolder->RelativeLocation, FVector::ZeroVector, DeltaSeconds, Speed);
		HandMeshHolder->SetRelativeLocationAndRotation(Location, Rotation);
	}

	if (ThrowProjectilePath)
	{
		// Called on every tick, also with 0, so the arc learns when to stop. The value is 1 only
		// while a throw is being aimed and an object is held; dropping the object while aiming
		// turns it to 0.
		ThrowProjectilePath->HandleEvents(this, bWantsToThrow && AttachedObject ? 1.f : 0.f, 0.f);
	}
}

// Selection

void AUserMotionController::ForgetDisabledSelection()
{
	if (OverlappedObject && !OverlappedObject->IsEnabled())
	{
		// DeselectObject both tells the pickup and clears OverlappedObject, so callers can test
		// the pointer right afterwards.
		DeselectObject(OverlappedObject);
	}
}

void AUserMotionController::ReportEvent(const TCHAR* What, const AActor* Actor, const FString& Detail) const
{
	if (UWorld* World = GetWorld())
	{
		const TCHAR* Side = Hand == EControllerHand::Left ? TEXT("left") : TEXT("right");
		// Detail brings its own leading space, as in "left hand punches Name for 10". Any hand
		// other than Left is reported as right.
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s hand %s %s%s"), Side, What, Actor ? *Actor->GetName() : TEXT("nothing"), *Detail));
	}
}

void AUserMotionController::UpdateOverlappedActor()
{
	// Runs before the early return below, so a selection that gets disabled is let go even while
	// the hand holds something else.
	ForgetDisabledSelection();
	UWorld* World = GetWorld();
	if (AttachedObject || !World)
	{
		return;
	}
	// A range of exactly 0 means selection by touch only; a missing arrow falls back to the same
	// mode.
	if (GrabRange == 0.f || !GrabDirection)
	{
		SelectTouchedPickup();
		return;
	}
	const FVector Start = GrabDirection->GetComponentLocation();
	const FVector End = Start + GrabDirection->GetForwardVector() * GrabRange;
	// One set serves every hand's grab trace, so naming the hand to ignore allocates nothing after the first.
	static FCollisionQueryParams Params = [] {
		FCollisionQueryParams Made(GrabTraceTag, false);
		Made.bTraceAsyncScene = true;
		Made.bReturnPhysicalMaterial = false;
		return Made;
	}();
	// The set is shared and still names the hand that traced last. Without clearing it, that hand
	// would be ignored in this trace too, and the list would grow with every call.
	Params.ClearIgnoredActors();
	Params.AddIgnoredActor(this);
	FHitResult Hit;
	const bool bHit = World->LineTraceSingleByChannel(Hit, Start, End, GrabTraceChannel, Params);
	AActor* HitActor = bHit ? Hit.GetActor() : nullptr;
	// The trace wins when it points at something the hand can take; otherwise a pickup the sphere touches keeps (or
	// takes) the selection. Else a selection by touch would last one tick, and a pickup that only its grab point
	// makes selectable (a dropped revolver) could never be taken again.
	if (!(bHit && IsSelectable(HitActor)) && SelectTouchedPickup())
	{
		return;
	}
	if (bHit)
	{
		if (HitActor != OverlappedObject)
		{
			// The old selection has to go first, because TrySelectObject refuses while one exists.
			// If the trace hit a wall, the call below selects nothing and the hand ends up without
			// a selection.
			DeselectObject(OverlappedObject);
		}
		TrySelectObject(HitActor);
	}
	else if (OverlappedObject && OverlappedObject->IsSelectedByHand(Hand))
	{
		// Reached when the trace hits nothing and no selectable pickup is touched.
		DeselectObject(OverlappedObject);
	}
}

bool AUserMotionController::IsSelectable(AActor* Actor) const
{
	APickupableObject* Pickup = Cast<APickupableObject>(Actor);
	// A null actor or one that is no pickup fails the cast and yields false, so callers may pass
	// raw trace results and component owners.
	return Pickup && Actor != this && Pickup->IsEnabled() && !Pickup->GetIsPickedUp();
}

APickupableObject* AUserMotionController::FindTouchedPickup() const
{
	if (!SphereOverlap)
	{
		return nullptr;
	}
	// The nearest, so that a hand on top of one pickup does not keep a farther one it touched first.
	const FVector Center = SphereOverlap->GetComponentLocation();
	APickupableObject* Nearest = nullptr;
	float NearestDistanceSquared = 0.f;
	for (const FOverlapInfo& Info : SphereOverlap->GetOverlapInfos())
	{
		const UPrimitiveComponent* Other = Info.Component;
		AActor* Owner = IsValid(Other) ? Other->GetOwner() : nullptr;
		if (!IsSelectable(Owner))
		{
			continue;
		}
		// Squared distances order the same way as real ones: pickups 3 and 4 units away compare as
		// 9 and 16.
		const float DistanceSquared = FVector::DistSquared(Center, Other->GetComponentLocation());
		// The first candidate is taken whatever its distance, so the initial 0 never competes. On
		// a tie the earlier one stays.
		if (!Nearest || DistanceSquared < NearestDistanceSquared)
		{
			Nearest = Cast<APickupableObject>(Owner);
			NearestDistanceSquared = DistanceSquared;
		}
	}
	return Nearest;
}

bool AUserMotionController::SelectTouchedPickup()
{
	APickupableObject* Touched = FindTouchedPickup();
	if (!Touched)
	{
		return false;
	}
	// An unchanged selection is left alone; reselecting it on each tick would repeat the haptic
	// pulse and the event.
	if (Touched != OverlappedObject)
	{
		DeselectObject(OverlappedObject);
		TrySelectObject(Touched);
	}
	// True also when the touched pickup was already selected: it tells UpdateOverlappedActor to
	// stop before the trace result can deselect it.
	return true;
}

void AUserMotionController::TrySelectObject(AActor* Actor)
{
	// One selection at a time: a second pickup is turned away until DeselectObject has cleared the
	// first.
	if (!Actor || Actor == this || OverlappedObject)
	{
		return;
	}
	APickupableObject* Pickup = Cast<APickupableObject>(Actor);
	if (!Pickup || Pickup->GetIsPickedUp())
	{
		return;
	}
	PlayHapticEffect(OnSelectedHapticEffect);
	OverlappedObject = Pickup;
	Pickup->OnSelected(Hand);
	ReportEvent(TEXT("selects"), Pickup);
}

void AUserMotionController::DeselectObject(AActor* Actor)
{
	// Only the current selection can be cleared, so leaving the overlap of some other actor
	// changes nothing.
	if (!Actor || Actor != OverlappedObject)
	{
		return;
	}
	OverlappedObject->OnDeselected(Hand);
	OverlappedObject = nullptr;
}

void AUserMotionController::OnObjectBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// Selects at the moment of touch, if nothing is selected yet; the next tick may switch to a
	// nearer pickup.
	TrySelectObject(OtherActor);
}

void AUserMotionController::OnObjectEndOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/)
{
	// Also fires when just one component of a pickup leaves the sphere. If another still touches,
	// the search in UpdateOverlappedActor can select the pickup again.
	DeselectObject(OtherActor);
}

// Grabbing and holding

void AUserMotionController::GrabActor()
{
	// Input can arrive after a pickup was disabled but before the next Tick, so the check is
	// repeated here.
	ForgetDisabledSelection();
	bWantsToGrip = true;
	if (HandHitSphere)
	{
		// The hand closes even when there is nothing to grab.
		HandHitSphere->SetCollisionProfileName(ClosedHandProfile);
	}
	if (!OverlappedObject || OverlappedObject->GetIsPickedUp())
	{
		// An empty grab uses the default poses and returns before DropActor, so an object already
		// held stays held.
		GrabAnimationAsset = DefaultGrabAnimationAsset;
		ShootAnimationAsset = DefaultShootAnimationAsset;
		return;
	}

	// Must precede the assignment to AttachedObject: otherwise the object held so far would lose
	// its owner without OnDropped. It leaves OverlappedObject untouched.
	DropActor();
	APickupableObject* Grabbed = OverlappedObject;
	AttachedObject = Grabbed;
	Grabbed->OnPickedUp(this);
	// Both hands may have selected the same pickup. Left in place, the other hand's stale
	// selection would point at a held object and block TrySelectObject there.
	if (OtherHandController && OtherHandController->OverlappedObject == Grabbed)
	{
		Grabbed->OnDeselected(OtherHandController->Hand);
		OtherHandController->OverlappedObject = nullptr;
	}
	Grabbed->OnDeselected(Hand);
	OverlappedObject = nullptr;
	ReportEvent(TEXT("grabs"), Grabbed);

	UAnimSequenceBase* GrabPose = Grabbed->GetGrabAnimation();
	// A missing grab pose falls back to the default, whereas a weapon's shoot animation is taken
	// as it is, even when null.
	GrabAnimationAsset = GrabPose ? GrabPose : DefaultGrabAnimationAsset;
	const AFireWeapon* Weapon = Cast<AFireWeapon>(Grabbed);
	ShootAnimationAsset = Weapon ? Weapon->ShootAnimationAsset : DefaultShootAnimationAsset;

	UStaticMeshComponent* Mesh = Grabbed->MeshComponent;
	const FName GrabHandle = Grabbed->GetGrabHandleName(Hand);
	FVector GrabLocation = FVector::ZeroVector;
	FRotator GrabRotation = FRotator::ZeroRotator;
	if (Mesh)
	{
		// Without a named grab handle the object is gripped at its mesh origin; with one, at that
		// socket.
		GrabLocation = GrabHandle.IsNone() ? Mesh->GetComponentLocation() : Mesh->GetSocketLocation(GrabHandle);
		GrabRotation = GrabHandle.IsNone() ? Mesh->GetComponentRotation() : Mesh->GetSocketRotation(GrabHandle);
	}
	if (GrabPhysicsHandle)
	{
		// Makes the handle glide to its target instead of jumping. DropActor reads the same flag
		// to tell whether the pull-in is still under way.
		GrabPhysicsHandle->bInterpolateTarget = true;
		GrabPhysicsHandle->GrabComponentAtLocationWithRotation(Mesh, GrabHandle, GrabLocation, GrabRotation);
	}

	GrabElapsedTime = 0.f;
	if (UWorld* World = GetWorld())
	{
		// Reusing the handle restarts the countdown, so a quick second grab gets its full 0.33
		// seconds. DropActor does not stop the timer; firing with an empty hand it merely clears a
		// flag that the next grab sets again.
		World->GetTimerManager().SetTimer(GrabSnapTimerHandle, this, &AUserMotionController::SnapAttachedActorToHand, GrabSnapDelay, false);
	}
}

void AUserMotionController::UpdateGrabHandle(float DeltaTime)
{
	// With nothing grabbed the handle reports no component, and the palm is not followed.
	if (!GrabPhysicsHandle || !GrabPhysicsHandle->GetGrabbedComponent() || !HandMesh)
	{
		return;
	}
	const FVector PalmLocation = HandMesh->GetSocketLocation(PalmSocketName);
	const FRotator PalmRotation = HandMesh->GetSocketRotation(PalmSocketName);
	// The speed is 10 on the first step, 20 after 0.1 seconds and 30 after 0.2. Time is added only
	// at the end of the method, in game time like the snap timer, so slow motion stretches both
	// alike.
	GrabPhysicsHandle->SetInterpolationSpeed(GrabInterpolationSpeed + GrabInterpolationSpeedUp * GrabElapsedTime);
	GrabPhysicsHandle->SetTargetLocationAndRotation(PalmLocation, PalmRotation);
	GrabElapsedTime += DeltaTime;
}

void AUserMotionController::SnapAttachedActorToHand()
{
	if (GrabPhysicsHandle)
	{
		// From now on the handle takes each palm position directly, so the object no longer trails
		// the hand.
		GrabPhysicsHandle->bInterpolateTarget = false;
	}
}

bool AUserMotionController::HasActorInHand() const
{
	return AttachedObject != nullptr;
}

void AUserMotionController::ReleaseActor()
{
	bWantsToGrip = false;
	if (HandHitSphere)
	{
		HandHitSphere->SetCollisionProfileName(OpenHandProfile);
	}
	// Does nothing when the hand is empty, so letting go is always allowed.
	DropActor();
}

void AUserMotionController::DropActor()
{
	if (!AttachedObject)
	{
		return;
	}
	UStaticMeshComponent* Mesh = AttachedObject->MeshComponent;
	if (GrabPhysicsHandle)
	{
		// Let go during the pull-in and the object stops where it is instead of flying on.
		if (GrabPhysicsHandle->bInterpolateTarget && Mesh)
		{
			Mesh->SetAllPhysicsLinearVelocity(FVector::ZeroVector, false);
			Mesh->SetAllPhysicsAngularVelocityInDegrees(FVector::ZeroVector, false);
		}
		// The handle lets go before OnDropped runs, so the pickup's own handling no longer works
		// against the constraint.
		GrabPhysicsHandle->ReleaseComponent();
	}
	APickupableObject* Dropped = AttachedObject;
	// Cleared before the event and OnDropped, so code that either one calls already finds the hand
	// empty.
	AttachedObject = nullptr;
	// Read after the stop above: an object let go during the pull-in is reported with no speed, a
	// later one with the speed the hand gave it.
	const FVector Velocity = Mesh ? Mesh->GetPhysicsLinearVelocity() : FVector::ZeroVector;
	ReportEvent(TEXT("releases"), Dropped, FString::Printf(TEXT(" at (%.0f, %.0f, %.0f) cm/s"), Velocity.X, Velocity.Y, Velocity.Z));
	Dropped->OnDropped();
}

// Throwing

void AUserMotionController::ThrowArc()
{
	// Only raises the flag; Tick passes it to the arc and ThrowActor lowers it again.
	bWantsToThrow = true;
}

void AUserMotionController::ThrowActor()
{
	if (!ThrowProjectilePath || !AttachedObject)
	{
		// Ends the aiming without letting go: with no arc to give a direction, the object stays in
		// the hand.
		bWantsToThrow = false;
		return;
	}
	// Kept locally because ReleaseActor clears AttachedObject. The release has to come before the
	// launch, or the physics handle would still hold the body back.
	APickupableObject* Thrown = AttachedObject;
	ReleaseActor();
	if (UStaticMeshComponent* Mesh = Thrown->MeshComponent)
	{
		const USceneComponent* ThrownRoot = Thrown->GetRootComponent();
		// Gathers the bodies at the actor's root and stops them, so the throw starts from there
		// without any speed left over from the hand.
		Mesh->MoveAllBodiesTo(ThrownRoot ? ThrownRoot->GetComponentLocation() : FVector::ZeroVector);
		Mesh->SetAllPhysicsLinearVelocity(FVector::ZeroVector, false);
		const USceneComponent* ArcRoot = ThrowProjectilePath->GetRootComponent();
		// The arc's forward axis sets the direction, not the hand's: forward (1, 0, 0) with a
		// LaunchVelocity of 900 gives (900, 0, 0).
		const FVector Direction = ArcRoot ? ArcRoot->GetForwardVector() : FVector(1.f, 0.f, 0.f);
		const FVector Velocity = Direction * ThrowProjectilePath->LaunchVelocity;
		// The false replaces the current velocity instead of adding to it.
		Mesh->SetPhysicsLinearVelocity(Velocity, false, NAME_None);
		ReportEvent(TEXT("throws"), Thrown, FString::Printf(TEXT(" at (%.0f, %.0f, %.0f) cm/s"), Velocity.X, Velocity.Y, Velocity.Z));
	}
	bWantsToThrow = false;
}

// Punching, trigger and haptics

void AUserMotionController::OnHandHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	HandHitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
}

void AUserMotionController::OnHandOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& SweepResult)
{
	// An overlap carries no impulse, so the reversed impact normal serves as the direction of the
	// blow.
	HandHitActor(OverlappedComp, OtherActor, OtherComp, -SweepResult.ImpactNormal, SweepResult);
}

void AUserMotionController::HandHitActor(UPrimitiveComponent* /*HitComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComponent*/, FVector NormalImpulse, const FHitResult& Hit)
{
	if (!OtherActor)
	{
		return;
	}
	// Reported ahead of the damage, so the punch comes before any event the damage itself sets
	// off.
	ReportEvent(TEXT("punches"), OtherActor, FString::Printf(TEXT(" for %g"), PunchDamage));
	// The impulse is passed as the direction of the hit; the damage stays at PunchDamage however
	// hard the blow. No controller is named as instigator, only this hand as causer.
	UGameplayStatics::ApplyPointDamage(OtherActor, PunchDamage, NormalImpulse, Hit, nullptr, this, UPunchDamageType::StaticClass());
	if (OnPunchHapticEffect)
	{
		PlayHapticEffect(OnPunchHapticEffect);
	}
	// Any actor takes the damage and gives the haptic pulse, but only an enemy makes the punch
	// sound.
	if (OtherActor->IsA(ABasicEnemy::StaticClass()))
	{
		AAudioManager::PlaySound(PunchSoundWave, GetRootComponent());
	}
}

void AUserMotionController::StartTriggerShootOnActor()
{
	if (AttachedObject)
	{
		// A held object gets the trigger whether or not it can shoot; the error sprite and sound
		// are for an empty hand.
		AttachedObject->OnShoot();
		return;
	}
	if (NoShootIndicatorSprite)
	{
		NoShootIndicatorSprite->SetHiddenInGame(false, true);
	}
	if (UWorld* World = GetWorld())
	{
		// Each pull restarts the countdown: pulls at 0 and 0.8 seconds hide the sprite at 1.8.
		World->GetTimerManager().SetTimer(NoShootIndicatorTimerHandle, this, &AUserMotionController::HideNoShootIndicatorSprite, NoShootIndicatorTime, false);
	}
	AAudioManager::PlaySound(ErrorSoundWave, GetRootComponent());
}

void AUserMotionController::EndTriggerShootOnActor()
{
	if (AttachedObject)
	{
		// Goes to whatever is held when the trigger is let go, which need not be what was held
		// when it was pulled.
		AttachedObject->OnStopShoot();
	}
}

void AUserMotionController::HideNoShootIndicatorSprite()
{
	if (NoShootIndicatorSprite)
	{
		NoShootIndicatorSprite->SetHiddenInGame(true, true);
	}
}

void AUserMotionController::PlayHapticEffect(UHapticFeedbackEffect_Base* Effect)
{
	// A null effect is simply skipped, so TrySelectObject can pass its asset unchecked.
	if (!Effect)
	{
		return;
	}
	if (APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0))
	{
		// Full strength, played once, and only on the controller of this hand.
		Player->PlayHapticEffect(Effect, Hand, 1.f, false);
	}
}

float AUserMotionController::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const float Result = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	if (MotionControllerPawn)
	{
		// The pawn receives the full DamageAmount, not Result, and applies its own rules to it.
		// The caller still gets the hand's own result.
		MotionControllerPawn->TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	}
	return Result;
}
