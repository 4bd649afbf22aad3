/*
 * Fires a gun with actors borrowed from the pool manager and paces it with one timer. StartFiring
 * checks readiness and ammunition, launches a bullet or a volley through FireBullet, ejects a
 * shell, runs the caller's callback and then blocks the gun until OnCadenceElapsed. That handler
 * makes the gun ready again and, for an automatic gun with the trigger held, calls StartFiring
 * with the same callback, which forms the firing loop. BeginPlay must have run first, since it
 * fills the magazine and derives the cone angles.
 */
#include "Core/Components/ShootingComponent.h"

#include "CindermarrowConstants.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/GameFramework/GameTimers.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Placeables/Weapons/Bullets/BulletShell.h"
#include "Core/Placeables/Weapons/Revolver.h"
#include "Core/Pool/PoolManager.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundWave.h"

namespace
{
	/** The pause before a gun whose pool gave nothing may try again. */
	constexpr float RetryDelay = 0.001f;
}

UShootingComponent::UShootingComponent()
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UShootingComponent::BeginPlay()
{
	Super::BeginPlay();
	ShotsLeft = NumberOfShots;
	bCanShoot = true;
	bTriggerHeld = false;
	// VRandCone wants half the opening angle in radians, hence 360 and not 180: a full angle of 10
	// degrees gives about 0.087 radians, which is 5 degrees to either side.
	InnerConeHalfAngle = InnerConeRadius * PI / 360.f;
	OuterConeHalfAngle = OuterConeRadius * PI / 360.f;
}

// Firing

void UShootingComponent::StartFiring(const TFunction<void()>& ShotCallback)
{
	// An empty gun and a pull during the cadence sound alike.
	if (!bCanShoot || ShotsLeft <= 0)
	{
		AAudioManager::PlaySound(OutOfAmmoSoundWave, this);
		return;
	}

	const FVector Forward = GetComponentRotation().Vector();
	bool bFired = false;
	if (bShootInRadius)
	{
		for (int32 Index = 0; Index < InnerConeNumBullets; ++Index)
		{
			// The compound assignment does not short-circuit, so the remaining bullets are still
			// launched after one has succeeded.
			bFired |= FireBullet(FMath::VRandCone(Forward, InnerConeHalfAngle)) != nullptr;
		}
		for (int32 Index = 0; Index < OuterConeNumBullets; ++Index)
		{
			bFired |= FireBullet(FMath::VRandCone(Forward, OuterConeHalfAngle)) != nullptr;
		}
	}
	else
	{
		bFired = FireBullet(Forward) != nullptr;
	}

	float Delay = RetryDelay;
	if (bFired)
	{
		// A volley costs one shot however many bullets leave: with the defaults, 25 bullets lower
		// ShotsLeft from 10 to 9. If no bullet could be taken, nothing is spent and only the short
		// retry delay applies.
		ShotsLeft -= 1;
		Delay = Cadence;
		AAudioManager::PlaySound(FireSoundWave, this);
		if (RightShellSpawnPointReference)
		{
			FireShell();
		}
		if (ShotCallback)
		{
			ShotCallback();
		}
	}

	// Timers run on dilated time: scaling by the dilation keeps the cadence in real time during slow motion.
	bCanShoot = false;
	const FTimerDelegate Elapsed = FTimerDelegate::CreateUObject(this, &UShootingComponent::OnCadenceElapsed, ShotCallback);
	// With a Cadence of 1 and a global dilation of 0.2, the timer gets 0.2 dilated seconds, which
	// last one real second.
	GameTimers::SetTimerOrNextTick(this, CadenceTimerHandle, Elapsed, Delay * UGameplayStatics::GetGlobalTimeDilation(this));
}

void UShootingComponent::OnCadenceElapsed(TFunction<void()> ShotCallback)
{
	bCanShoot = true;
	if (bIsAutomatic && bTriggerHeld)
	{
		// Once the magazine is empty, this call plays the out-of-ammo sound and returns before
		// setting a timer, so the loop ends by itself even with the trigger still held.
		StartFiring(ShotCallback);
	}
}

ABullet* UShootingComponent::FireBullet(FVector Direction)
{
	APoolManager* Pools = APoolManager::Instance;
	if (!Pools)
	{
		return nullptr;
	}
	ABullet* Bullet = Cast<ABullet>(Pools->GetActorFromPool(BulletType.Get(), CindermarrowConstants::EmptySpawnerRef()));
	if (!Bullet)
	{
		return nullptr;
	}

	AActor* Owner = GetOwner();
	if (ARevolver* Revolver = Cast<ARevolver>(Owner))
	{
		Bullet->OwnerRevolver = Revolver;
	}
	// A bullet fired during slow motion keeps its shooter's pace.
	if (Owner)
	{
		Bullet->CustomTimeDilation = Owner->CustomTimeDilation;
	}
	Bullet->SetActorLocationAndRotation(GetComponentLocation(), Direction.Rotation());
	if (UProjectileMovementComponent* Movement = Bullet->ProjectileMovementComponent)
	{
		// Direction must be a unit vector for the bullet to leave at exactly MaxSpeed; both
		// callers in StartFiring pass one.
		Movement->Velocity = Direction * Movement->MaxSpeed;
	}
	Bullet->StartLifeTime();
	return Bullet;
}

void UShootingComponent::FireShell()
{
	APoolManager* Pools = APoolManager::Instance;
	if (!Pools)
	{
		return;
	}
	ABulletShell* Shell = Cast<ABulletShell>(Pools->GetActorFromPool(ShellType.Get(), CindermarrowConstants::EmptySpawnerRef()));
	if (!Shell)
	{
		return;
	}
	// Comes before the checks below, so the lifetime also starts for a shell that is never placed
	// or pushed.
	Shell->StartLifeTime();

	// Only a revolver in a hand throws its shells out beside the gun.
	const ARevolver* Revolver = Cast<ARevolver>(GetOwner());
	if (!Revolver || !Revolver->GetIsPickedUp())
	{
		return;
	}
	USceneComponent* SpawnPoint = nullptr;
	float Sideways = 0.f;
	switch (Revolver->GetHand())
	{
	case EControllerHand::Right:
		SpawnPoint = RightShellSpawnPointReference;
		Sideways = 1.f;
		break;
	case EControllerHand::Left:
		SpawnPoint = LeftShellSpawnPointReference;
		Sideways = -1.f;
		break;
	default:
		return;
	}
	if (!SpawnPoint)
	{
		return;
	}
	FVector Direction = SpawnPoint->GetComponentRotation().Vector();
	Direction.Z += FMath::FRand() * 2.f;
	// The sum is not normalised, so the random parts vary the strength of the push as well as its
	// angle. From (0, 1, 0) with both draws at 0.5, the right hand gives (1, 1, 1) and the left
	// (-1, 1, 1).
	Direction.X += Sideways * FMath::FRand() * 2.f;
	ImpulseShell(Shell, SpawnPoint, Direction);
}

void UShootingComponent::ImpulseShell(ABulletShell* Shell, USceneComponent* ShellSpawnPoint, FVector ImpulseDirection)
{
	if (!Shell || !ShellSpawnPoint)
	{
		return;
	}
	// The spawn point's rotation relative to the gun, used as the shell's world rotation.
	Shell->SetActorLocationAndRotation(ShellSpawnPoint->GetComponentLocation(), ShellSpawnPoint->RelativeRotation);
	if (Shell->MeshComponent)
	{
		Shell->MeshComponent->AddImpulse(ImpulseDirection * ShellImpulse);
	}
}

void UShootingComponent::Reload()
{
	// Shots still in the magazine are not added on top, and a running cadence is left to finish
	// before the gun can fire.
	ShotsLeft = NumberOfShots;
	AAudioManager::PlaySound(ReloadSoundWave, this);
}

void UShootingComponent::StopShooting()
{
	bTriggerHeld = false;
}
