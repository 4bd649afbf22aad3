/*
 * Turns a trigger pull into shots and spreads the effects of each shot over the gun, the holding
 * hand and the bullet counter. OnShoot passes the shooting component a callback to
 * PlayShotEffects, so effects follow shots and not trigger pulls. Gun and hand share state through
 * UserMotionController: its bWantsToShoot and bWantsToRecoil flags are written here. Shots only
 * set DesiredRecoilAngle, and Tick then moves the hand mesh holder toward it.
 */
#include "Core/Placeables/Weapons/FireWeapon.h"

#include "Components/ChildActorComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/Characters/UserMotionController.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Placeables/Weapons/Bullets/BulletCounter.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystem.h"
#include "Sound/SoundWave.h"

namespace
{
	const FName NoCollisionProfile(TEXT("NoCollision"));
	const FName OutOfBulletsParameter(TEXT("OutOfBullets"));

	/** The trigger's pose while the hand holds its trigger. */
	const FRotator TriggerPulledRotation(-45.f, 0.f, 0.f);
	constexpr float TriggerReturnSpeed = 10.f;
	constexpr float RecoilSpeed = 30.f;
	/** Degrees within which the hand counts as having reached its recoil target. */
	constexpr float RecoilReachedTolerance = 1.f;
}

AFireWeapon::AFireWeapon()
{
	Trigger = CreatePart(TEXT("Trigger"), MeshComponent, FName(TEXT("Trigger")));

	ShootingComponent = CreateDefaultSubobject<UShootingComponent>(TEXT("Bullet Spawn Point"));
	ShootingComponent->SetupAttachment(MeshComponent);

	RightShellFirePoint = CreateDefaultSubobject<USceneComponent>(TEXT("Right Shells Spawn Point"));
	RightShellFirePoint->SetupAttachment(MeshComponent);

	LeftShellFirePoint = CreateDefaultSubobject<USceneComponent>(TEXT("Left Shells Spawn Point"));
	LeftShellFirePoint->SetupAttachment(MeshComponent);

	BulletCounter = CreateDefaultSubobject<UChildActorComponent>(TEXT("Bullet Counter"));
	BulletCounter->SetupAttachment(MeshComponent);

	ShootingComponent->RightShellSpawnPointReference = RightShellFirePoint;
	ShootingComponent->LeftShellSpawnPointReference = LeftShellFirePoint;
}

// Shooting

void AFireWeapon::Shoot()
{
	if (!ShootingComponent)
	{
		return;
	}
	ShootingComponent->bTriggerHeld = true;
	// The callback captures this, so it is valid only as long as the gun exists.
	ShootingComponent->StartFiring([this] { PlayShotEffects(); });
}

void AFireWeapon::PlayShotEffects()
{
	if (ShootingComponent)
	{
		// Expects the count after this shot: 0 picks the out-of-bullets smoke, 1 still the
		// ordinary one.
		UParticleSystem* Smoke = ShootingComponent->ShotsLeft < 1 ? ParticleSmokeOutBullets : ParticleSmoke;
		// Attached, so the smoke follows the muzzle, while the flash below stays at the world
		// position where the shot was fired.
		UGameplayStatics::SpawnEmitterAttached(Smoke, ShootingComponent, NAME_None, FVector::ZeroVector, FRotator::ZeroRotator, FVector(1.f), EAttachLocation::KeepRelativeOffset, true);
		if (ParticleShoot)
		{
			UGameplayStatics::SpawnEmitterAtLocation(this, ParticleShoot, ShootingComponent->GetComponentLocation(), FRotator::ZeroRotator, FVector(1.f), true);
		}
	}
	if (UserMotionController && HapticFeedbackEffect)
	{
		if (APlayerController* Player = UGameplayStatics::GetPlayerController(this, 0))
		{
			Player->PlayHapticEffect(HapticFeedbackEffect, UserMotionController->Hand, 1.f, false);
		}
	}
	ShowShotsLeft(false);
	// Virtual: the revolver adds its cylinder step and its empty-gun pose to each shot here.
	PlayShootAnimations();
	ReportEvent(FString::Printf(TEXT("fires (%d left)"), ShootingComponent ? ShootingComponent->ShotsLeft : 0));
}

void AFireWeapon::PlayShootAnimations()
{
	// Sets the target only; Tick does the turning, so a shot during a running recoil simply aims
	// the hand at the full angle again.
	DesiredRecoilAngle = RecoilAngle;
	if (UserMotionController)
	{
		UserMotionController->bWantsToRecoil = true;
	}
}

// IPickupable

void AFireWeapon::OnShoot()
{
	Shoot();
	// Tested after Shoot, so a pull that spends the last round at once already shows the gun as
	// empty.
	if (ShootingComponent && ShootingComponent->ShotsLeft <= 0)
	{
		SetMaterialParameter(OutOfBulletsParameter, 1.f);
	}
	if (UserMotionController)
	{
		// While this is set, Tick leaves the trigger in its pulled pose.
		UserMotionController->bWantsToShoot = true;
	}
	if (Trigger)
	{
		Trigger->SetRelativeRotation(TriggerPulledRotation);
	}
}

void AFireWeapon::OnStopShoot()
{
	if (ShootingComponent)
	{
		ShootingComponent->StopShooting();
	}
	if (UserMotionController)
	{
		UserMotionController->bWantsToShoot = false;
	}
}

void AFireWeapon::OnDropped()
{
	// The hand that let go never passes on its trigger's release.
	OnStopShoot();
	// Runs second so that OnStopShoot still finds the hand in UserMotionController, whatever the
	// base drop does with it.
	Super::OnDropped();
}

// Pooling

void AFireWeapon::Enable()
{
	Super::Enable();
	if (ShootingComponent)
	{
		ShootingComponent->ShotsLeft = ShootingComponent->NumberOfShots;
		ShootingComponent->bCanShoot = true;
		ShootingComponent->bTriggerHeld = false;
	}
	// Comes after the refill because it reads ShotsLeft; the wheels jump to the full count instead
	// of turning there.
	ShowShotsLeft(true);
}

// Impacts

void AFireWeapon::HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit)
{
	Super::HitActor(HitComponent, OtherActor, OtherComponent, NormalImpulse, Hit);
	if (UserMotionController && UserMotionController->OnPunchHapticEffect && OtherActor && OtherActor->IsA<ABasicEnemy>())
	{
		UserMotionController->PlayHapticEffect(UserMotionController->OnPunchHapticEffect);
	}
}

// Engine

void AFireWeapon::BeginPlay()
{
	Super::BeginPlay();
	if (!MeshComponent)
	{
		return;
	}
	// One instance serves the body and the trigger, so a single parameter write changes the look
	// of both.
	MeshComponentDynamicMaterial = MeshComponent->CreateAndSetMaterialInstanceDynamic(0);
	if (Trigger && MeshComponentDynamicMaterial)
	{
		Trigger->SetMaterial(0, MeshComponentDynamicMaterial);
	}
}

void AFireWeapon::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!UserMotionController)
	{
		return;
	}
	if (!UserMotionController->bWantsToShoot && Trigger)
	{
		// RInterpTo covers a share of the remaining angle, frame time times speed: at 60 frames a
		// second that is 1/6, so the first step goes from -45 to -37.5 degrees.
		Trigger->SetRelativeRotation(FMath::RInterpTo(Trigger->RelativeRotation, FRotator::ZeroRotator, DeltaSeconds, TriggerReturnSpeed));
	}
	USceneComponent* Holder = UserMotionController->HandMeshHolder;
	if (!Holder)
	{
		return;
	}
	const FRotator Target(DesiredRecoilAngle, 0.f, 0.f);
	// At 60 frames a second each step halves the remaining angle. From rest to a recoil of 15 the
	// pitch goes 7.5, 11.25, 13.1, 14.1; the last is within the 1 degree tolerance, so the target
	// falls back to 0 and later ticks turn the hand toward rest.
	const FRotator Rotation = FMath::RInterpTo(Holder->RelativeRotation, Target, DeltaSeconds, RecoilSpeed);
	Holder->SetRelativeRotation(Rotation);
	if (Rotation.Equals(Target, RecoilReachedTolerance))
	{
		// Reached: the hand eases back to rest on its own.
		UserMotionController->bWantsToRecoil = false;
		DesiredRecoilAngle = 0.f;
	}
}

// Helpers

UStaticMeshComponent* AFireWeapon::CreatePart(const TCHAR* Name, USceneComponent* Parent, FName Socket)
{
	UStaticMeshComponent* Part = CreateDefaultSubobject<UStaticMeshComponent>(Name);
	// Keeps the moving parts from colliding with anything, so impacts are left to the gun's mesh.
	Part->SetCollisionProfileName(NoCollisionProfile);
	Part->SetupAttachment(Parent, Socket);
	return Part;
}

void AFireWeapon::SetMaterialParameter(FName ParameterName, float Value) const
{
	if (MeshComponentDynamicMaterial)
	{
		MeshComponentDynamicMaterial->SetScalarParameterValue(ParameterName, Value);
	}
}

void AFireWeapon::ShowShotsLeft(bool bAtOnce) const
{
	ABulletCounter* Counter = GetBulletCounterActor();
	if (!Counter || !ShootingComponent)
	{
		return;
	}
	if (bAtOnce)
	{
		Counter->SetCount(static_cast<float>(ShootingComponent->ShotsLeft));
	}
	else
	{
		// Writes the target alone and leaves the turning to the counter's tick. From 10 to 9 the
		// units angle runs from 0 up to 324 degrees, which takes 1.08 seconds at 300 a second.
		Counter->Count = ShootingComponent->ShotsLeft;
	}
}

void AFireWeapon::DropFromHandOnBulletHit(const FDamageEvent& DamageEvent)
{
	// Compares the exact class, so a damage type derived from the bullet type does not knock the
	// gun loose.
	if (!UserMotionController || DamageEvent.DamageTypeClass.Get() != UBulletDamageType::StaticClass())
	{
		return;
	}
	AAudioManager::PlaySound(DropObjectSound, GetRootComponent());
	ReportEvent(TEXT("is shot out of the hand"));
	UserMotionController->DropActor();
}

void AFireWeapon::ReportEvent(const FString& What) const
{
	if (UWorld* World = GetWorld())
	{
		World->OnGameplayEvent.Broadcast(FString::Printf(TEXT("%s %s"), *GetName(), *What));
	}
}

ABulletCounter* AFireWeapon::GetBulletCounterActor() const
{
	// Cast passes null through, so a child actor that has not been spawned gives null just like
	// one of another class.
	return BulletCounter ? Cast<ABulletCounter>(BulletCounter->GetChildActor()) : nullptr;
}
