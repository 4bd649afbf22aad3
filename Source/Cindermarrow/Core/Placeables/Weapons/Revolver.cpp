/*
 * Adds a holster joint, reloading, an automatic bonus and moving parts to the gun. SetupHolster
 * stores the holster and its constraint, and until it has run a snap does nothing. Afterwards
 * touching the tagged holster, or being dropped, leads to SnapToHolder, which also reloads.
 * Picking the gun up switches the joint's position drive off and dropping it switches the drive
 * on, while Tick supplies the pull strength, which ramps only after a snap. Shots and reloads set
 * poses and target rotations, and Tick eases the parts toward them.
 */
#include "Core/Placeables/Weapons/Revolver.h"

#include "Components/PrimitiveComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystemComponent.h"
#include "PhysicsEngine/PhysicsConstraintComponent.h"
#include "Sound/SoundWave.h"

namespace
{
	const FName PickupableOnHandProfile(TEXT("PickupableOnHand"));
	const FName RevolverHolderTag(TEXT("RevolverHolder"));
	const FName BonusParameter(TEXT("Bonus"));
	const FName OutOfBulletsParameter(TEXT("OutOfBullets"));

	/** The revolver's pose in the holster, relative to it. */
	const FRotator HolsteredOrientation(0.f, -90.f, 0.f);
	/** The hammer's pose just after a trigger pull. */
	const FRotator HammerCockedRotation(45.f, 0.f, 0.f);
	/** One chamber, in degrees of cylinder roll. */
	constexpr float ChamberDegrees = 60.f;
	/** Seconds from a snap to the end of the trail. */
	constexpr float TrailDuration = 0.5f;
	/** Seconds from a drop away from the holster to the snap. */
	constexpr float SnapDelay = 1.f;
	/** Upward push of every bullet hit, in impulse units. */
	const FVector BulletHitImpulse(0.f, 0.f, 1000.f);
}

ARevolver::ARevolver()
{
	Hammer = CreatePart(TEXT("Hammer"), MeshComponent, FName(TEXT("Hammer")));
	CylinderLock = CreatePart(TEXT("CylinderLock"), MeshComponent, FName(TEXT("CylinderLock")));
	// Attached to the lock and not to the mesh, so the cylinder swings out with it when the gun is
	// empty; the lock must therefore be created first.
	Cylinder = CreatePart(TEXT("Cylinder"), CylinderLock, FName(TEXT("Cylinder")));
	ReloadHint = CreatePart(TEXT("ReloadHint"), MeshComponent);

	PSRevolverTrail = CreateDefaultSubobject<UParticleSystemComponent>(TEXT("TrailR"));
	PSRevolverTrail->SetupAttachment(MeshComponent);
	PSRevolverTrail->bAutoActivate = false;
	// The gun's scale does not change the size of the trail.
	PSRevolverTrail->bAbsoluteScale = true;
}

// Holster

void ARevolver::SetupHolster(UPrimitiveComponent* Holster, UPhysicsConstraintComponent* Constraint)
{
	// Remembered because the actor is moved into the holster below and has to return here
	// afterwards.
	const FVector Location = GetActorLocation();
	const FRotator Rotation = GetActorRotation();
	ParentHolder = Holster;
	ParentHolderPhysicsConstraint = Constraint;

	if (Constraint)
	{
		Constraint->SetLinearPositionDrive(true, true, true);
		// With all three axes free no limit holds the gun; the position drive alone pulls it
		// toward the zero target.
		Constraint->SetLinearXLimit(LCM_Free, 0.f);
		Constraint->SetLinearYLimit(LCM_Free, 0.f);
		Constraint->SetLinearZLimit(LCM_Free, 0.f);
		Constraint->SetLinearPositionTarget(FVector::ZeroVector);
		Constraint->SetLinearVelocityTarget(FVector::ZeroVector);
		Constraint->SetAngularDriveMode(EAngularDriveMode::SLERP);
		Constraint->SetOrientationDriveSLERP(true);
		Constraint->SetAngularVelocityDriveSLERP(true);
		Constraint->SetAngularOrientationTarget(HolsteredOrientation);
		Constraint->SetAngularVelocityTarget(FVector::ZeroVector);
	}

	// The joint is framed where the two are when they are joined: in the holster.
	if (Holster)
	{
		SetActorLocationAndRotation(Holster->GetComponentLocation(), Holster->GetComponentRotation(), false, nullptr, ETeleportType::TeleportPhysics);
	}
	if (Constraint)
	{
		Constraint->SetConstrainedComponents(MeshComponent, GetGrabHandleName(EControllerHand::Right), Holster, NAME_None);
	}
	// Reloads the gun and sets bSnappedToHolder, so Tick may start raising the pull strength.
	SnapToHolder(true);
	// Back where it was: the drive pulls it in.
	SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::TeleportPhysics);
}

void ARevolver::SnapToHolder(bool bImmediate)
{
	if (!ParentHolder)
	{
		return;
	}
	if (UWorld* World = GetWorld())
	{
		// Reusing the handle replaces a running timer, so a second snap restarts the half second.
		World->GetTimerManager().SetTimer(TrailTimerHandle, this, &ARevolver::DeactivateTrail, TrailDuration, false);
	}
	if (ShootingComponent)
	{
		ShootingComponent->bTriggerHeld = false;
	}
	bSnappedToHolder = true;
	if (bImmediate)
	{
		// Without bImmediate the gun is not moved here and the joint's drive has to bring it in.
		SetActorLocationAndRotation(ParentHolder->GetComponentLocation(), ParentHolder->GetComponentRotation(), false, nullptr, ETeleportType::TeleportPhysics);
	}
	ReloadRevolver();
}

void ARevolver::ReloadRevolver()
{
	// A full magazine skips the haptic pulse and the report, but the cylinder lock is still closed
	// and the hint hidden below.
	if (ShootingComponent && ShootingComponent->ShotsLeft != ShootingComponent->NumberOfShots)
	{
		// Bonus shots are never topped up, and the rest of the reload waits for them too.
		if (ShootingComponent->bIsAutomatic && ShootingComponent->ShotsLeft > 0)
		{
			return;
		}
		// Still automatic at this point means the bonus is used up, so the gun returns to single
		// shots before it is refilled.
		if (ShootingComponent->bIsAutomatic)
		{
			ShootingComponent->bIsAutomatic = false;
			SetMaterialParameter(BonusParameter, 0.f);
		}
		if (UserMotionController)
		{
			UserMotionController->PlayHapticEffect(ReloadFeedbackEffect);
		}
		SetMaterialParameter(OutOfBulletsParameter, 0.f);
		ShootingComponent->Reload();
		ShowShotsLeft(true);
		ReportEvent(TEXT("reloads"));
	}
	CylinderLockTargerRotation = FRotator::ZeroRotator;
	ShowReloadHint(false);
}

void ARevolver::ActivateAutomaticBonus()
{
	// Runs first because it may clear the automatic flag, the bonus look and the empty look; the
	// bonus values are written over its result.
	ReloadRevolver();
	if (ShootingComponent)
	{
		ShootingComponent->bIsAutomatic = true;
		// Replaces the count instead of adding to it: a bonus started with 3 bonus shots left ends
		// at BonusNumberOfShots, not 3 more.
		ShootingComponent->ShotsLeft = BonusNumberOfShots;
	}
	SetMaterialParameter(BonusParameter, 1.f);
	ReportEvent(FString::Printf(TEXT("starts its automatic bonus, %d shots"), BonusNumberOfShots));
	AAudioManager::PlaySound(BonusSoundWave, ParentHolder);
}

void ARevolver::DeactivateTrail()
{
	if (PSRevolverTrail)
	{
		PSRevolverTrail->DeactivateSystem();
	}
}

void ARevolver::OnComponentBeginOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (!OtherComp || !OtherComp->ComponentHasTag(RevolverHolderTag))
	{
		return;
	}
	// A count and not a flag: when the gun touches two tagged components and leaves one, the count
	// goes from 2 to 1 and it is still in the holster.
	HolderOverlapCount += 1;
	// Pushing a held revolver into its holster reloads it too.
	SnapToHolder(false);
}

void ARevolver::OnComponentEndOverlap(UPrimitiveComponent* /*OverlappedComp*/, AActor* /*OtherActor*/, UPrimitiveComponent* OtherComp, int32 /*OtherBodyIndex*/)
{
	if (OtherComp && OtherComp->ComponentHasTag(RevolverHolderTag))
	{
		// Stops at 0, so an end without a counted begin cannot make a later overlap go unnoticed.
		HolderOverlapCount = FMath::Max(HolderOverlapCount - 1, 0);
	}
}

// Fire weapon

void ARevolver::OnShoot()
{
	Super::OnShoot();
	if (ShootingComponent && ShootingComponent->ShotsLeft <= 0)
	{
		SetMaterialParameter(BonusParameter, 0.f);
	}
	if (Hammer)
	{
		// Only the starting pose; Tick turns the hammer back to rest from here.
		Hammer->SetRelativeRotation(HammerCockedRotation);
	}
}

void ARevolver::PlayShootAnimations()
{
	Super::PlayShootAnimations();
	if (ShootingComponent && ShootingComponent->ShotsLeft < 1)
	{
		// Ends the bonus look only; bIsAutomatic stays set until ReloadRevolver finds the magazine
		// empty.
		SetMaterialParameter(BonusParameter, 0.f);
		CylinderLockTargerRotation = CylinderLockUnloadedRelativeRotation;
		ShowReloadHint(true);
	}
	// Never wrapped: six shots make 360 and the seventh 420. RInterpTo normalises the difference,
	// so the cylinder turns on by 60 degrees and does not unwind.
	CylinderRotationStep += ChamberDegrees;
}

// IPickupable

void ARevolver::OnPickedUp(AUserMotionController* Hand)
{
	Super::OnPickedUp(Hand);
	// Each grab listener hears one grab only.
	OnGrabPickup.Clear();
	// A snap still pending from an earlier drop would reload the revolver in the hand.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SnapTimerHandle);
	}
	if (Hand && Hand->MotionControllerPawn)
	{
		Hand->MotionControllerPawn->AttachRevolver(this, Hand->Hand);
	}
	// Otherwise the position drive would keep pulling the gun toward the holster while the hand
	// holds it.
	SetHolderDrives(false);
}

void ARevolver::OnDropped()
{
	Super::OnDropped();
	if (MeshComponent)
	{
		// Set after the base drop, so this profile replaces one the base may have chosen.
		MeshComponent->SetCollisionProfileName(PickupableOnHandProfile);
	}
	SetHolderDrives(true);

	CurrentHolderPullStrength = NormalHolderPullStrength;
	UWorld* World = GetWorld();
	if (World)
	{
		// A timer left from an earlier snap would cut short the trail started below.
		World->GetTimerManager().ClearTimer(TrailTimerHandle);
	}
	if (PSRevolverTrail)
	{
		PSRevolverTrail->Activate(true);
	}

	// Let go inside the holster: it snaps without the delay, and the return keeps a second snap
	// from being scheduled.
	if (HolderOverlapCount >= 1)
	{
		SnapToHolder(false);
		return;
	}
	// Holds the pull at its normal strength until the delayed snap sets the flag again.
	bSnappedToHolder = false;
	if (World)
	{
		// The delegate carries false for bImmediate, since a plain member timer cannot pass an
		// argument, and it does not fire once the revolver is destroyed.
		World->GetTimerManager().SetTimer(SnapTimerHandle, FTimerDelegate::CreateUObject(this, &ARevolver::SnapToHolder, false), SnapDelay, false);
	}
}

// Engine

void ARevolver::BeginPlay()
{
	// Must come first: it creates the dynamic material that the parameter calls and the loop below
	// use.
	Super::BeginPlay();
	if (MeshComponent)
	{
		MeshComponent->OnComponentBeginOverlap.AddDynamic(this, &ARevolver::OnComponentBeginOverlap);
		MeshComponent->OnComponentEndOverlap.AddDynamic(this, &ARevolver::OnComponentEndOverlap);
	}
	CurrentHolderPullStrength = NormalHolderPullStrength;
	CurrentDurabilityOnHand = DurabilityOnHand;
	SetMaterialParameter(BonusParameter, 0.f);
	SetMaterialParameter(OutOfBulletsParameter, 0.f);
	if (MeshComponentDynamicMaterial)
	{
		// The reload hint is left out and keeps its own material.
		for (UStaticMeshComponent* Part : { Hammer, CylinderLock, Cylinder })
		{
			if (Part)
			{
				Part->SetMaterial(0, MeshComponentDynamicMaterial);
			}
		}
	}
	ShowReloadHint(false);
}

void ARevolver::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (ParentHolderPhysicsConstraint)
	{
		if (GetIsPickedUp() || !bSnappedToHolder)
		{
			CurrentHolderPullStrength = NormalHolderPullStrength;
		}
		else
		{
			// Climbs at a constant rate, so the pull builds up after a snap instead of jumping to
			// its full strength.
			CurrentHolderPullStrength = FMath::FInterpConstantTo(CurrentHolderPullStrength, SnapToHolderPullStrength, DeltaSeconds, HolderStrengthInterpolateSpeed);
		}
		// The drive acts on dilated time: dividing by the square keeps its real-time pace in slow motion.
		const float Dilation = UGameplayStatics::GetGlobalTimeDilation(this);
		// At a time dilation of 0.5 the divisor is 0.25, so the strength is four times as high.
		const float Strength = CurrentHolderPullStrength / (Dilation * Dilation);
		// A force limit of 0 means the drive's force is not capped.
		ParentHolderPhysicsConstraint->SetLinearDriveParams(Strength, Strength, 0.f);
		ParentHolderPhysicsConstraint->SetAngularDriveParams(Strength, Strength, 0.f);
	}
	if (Cylinder)
	{
		Cylinder->SetRelativeRotation(FMath::RInterpTo(Cylinder->RelativeRotation, FRotator(0.f, 0.f, CylinderRotationStep), DeltaSeconds, CylinderAnimationSpeed));
	}
	if (CylinderLock)
	{
		CylinderLock->SetRelativeRotation(FMath::RInterpTo(CylinderLock->RelativeRotation, CylinderLockTargerRotation, DeltaSeconds, CylinderLockAnimationSpeed));
	}
	if (Hammer)
	{
		Hammer->SetRelativeRotation(FMath::RInterpTo(Hammer->RelativeRotation, FRotator::ZeroRotator, DeltaSeconds, HammerAnimationSpeed));
	}
}

float ARevolver::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	// Other damage is reported back unchanged and has no effect on the gun; the class must match
	// exactly.
	if (DamageEvent.DamageTypeClass.Get() != UBulletDamageType::StaticClass())
	{
		return DamageAmount;
	}
	CurrentDurabilityOnHand -= 1.f;
	// With a DurabilityOnHand of 2, the second bullet knocks a held gun loose.
	if (UserMotionController && CurrentDurabilityOnHand <= 0.f)
	{
		// Played before the drop, while UserMotionController still refers to the hand that loses
		// the gun.
		UserMotionController->PlayHapticEffect(HapticFeedbackEffect);
		ReportEvent(TEXT("is shot out of the hand"));
		UserMotionController->DropActor();
		CurrentDurabilityOnHand = DurabilityOnHand;
	}
	if (MeshComponent)
	{
		// Follows the possible drop, so a gun just knocked loose gets the push too.
		MeshComponent->AddImpulse(BulletHitImpulse);
	}
	AAudioManager::PlaySound(DropObjectSound, GetRootComponent());
	return DamageAmount;
}

// Helpers

void ARevolver::SetHolderDrives(bool bEnabled) const
{
	if (!ParentHolderPhysicsConstraint)
	{
		return;
	}
	ParentHolderPhysicsConstraint->SetLinearPositionDrive(bEnabled, bEnabled, bEnabled);
	ParentHolderPhysicsConstraint->SetOrientationDriveTwistAndSwing(bEnabled, bEnabled);
}

void ARevolver::ShowReloadHint(bool bShown) const
{
	if (ReloadHint)
	{
		// The second argument passes the visibility on to components attached to the hint.
		ReloadHint->SetHiddenInGame(!bShown, true);
	}
}
