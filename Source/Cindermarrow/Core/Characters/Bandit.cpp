/*
 * Sets up an enemy that shoots instead of punching, picks its weapon at random and fires single
 * bullets at its target. RandomizeOutfit stores the index of the pick and GetDropActorClass reads
 * it, so the drop belongs to the weapon drawn. ShootPlayer keeps its aim in AimDirection from call
 * to call and passes it to the shooting component, whose shot state Enable resets.
 */
#include "Core/Characters/Bandit.h"

#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/GameFramework/ParticleManager.h"
#include "Core/Placeables/Pickupables/PickupableObject.h"

namespace
{
	/** Largest offset of a jittered shot from the aim, on each axis. */
	constexpr float Jitter = 0.1f;

	/** A draw in [-Jitter, Jitter]. */
	float JitterDraw()
	{
		// FRand gives 0 to 1, so 0 maps to -0.1, 0.5 to 0 and 1 to 0.1.
		return FMath::FRand() * 2.f * Jitter - Jitter;
	}
}

ABandit::ABandit(const FObjectInitializer& ObjectInitializer)
	: ABasicEnemy(ObjectInitializer)
{
	ShootingComponent = CreateDefaultSubobject<UShootingComponent>(TEXT("Bullet Spawn Point"));
	ShootingComponent->SetupAttachment(GetRootComponent());
	bReplaceFaceOrnamentMaterial = true;
	bMakeRagdollWhenDying = true;
	// Walks the addresses of the inherited pointers, so that the members themselves are nulled and
	// do not keep pointing at destroyed components.
	for (USphereComponent** Fist : { &RPunch, &LPunch })
	{
		if (*Fist)
		{
			(*Fist)->K2_DestroyComponent(this);
			*Fist = nullptr;
		}
	}
}

void ABandit::Enable()
{
	Super::Enable();
	if (ShootingComponent)
	{
		ShootingComponent->ShotsLeft = ShootingComponent->NumberOfShots;
		ShootingComponent->bCanShoot = true;
		ShootingComponent->bTriggerHeld = false;
	}
}

void ABandit::RandomizeOutfit()
{
	Super::RandomizeOutfit();
	if (WeaponMesh)
	{
		// Comes before the early return, so the mesh is shown even when the list is empty.
		WeaponMesh->SetHiddenInGame(false);
	}
	if (Weapons.Num() == 0)
	{
		SelectedWeaponIndex = INDEX_NONE;
		return;
	}
	// An index, not a pointer: the array may still grow or move.
	SelectedWeaponIndex = FMath::RandHelper(Weapons.Num());
	UStaticMesh* Carried = Weapons[SelectedWeaponIndex].WeaponMesh;
	// An entry without a mesh keeps the mesh already set, yet its index still decides the drop.
	if (Carried && WeaponMesh)
	{
		WeaponMesh->SetStaticMesh(Carried);
	}
}

TSubclassOf<APickupableObject> ABandit::GetDropActorClass() const
{
	// INDEX_NONE fails this check as well, which gives an empty class.
	return Weapons.IsValidIndex(SelectedWeaponIndex) ? Weapons[SelectedWeaponIndex].DropActorClass : TSubclassOf<APickupableObject>();
}

void ABandit::ShootPlayer()
{
	// Without a target the shot still goes, silently, along the last aim.
	if (TrackingReference)
	{
		AAudioManager::PlaySound(SoundAttackEffect, GetRootComponent());
		const FVector ToTarget = TrackingReference->GetActorLocation() - GetActorLocation();
		// An offset of (300, 400, 0) becomes (0.6, 0.8, 0). Within about 0.0001 units there is no
		// usable direction, and the raw offset is kept.
		AimDirection = ToTarget.SizeSquared() > 1e-8f ? ToTarget.GetSafeNormal() : ToTarget;
	}
	if (!ShootingComponent)
	{
		return;
	}
	AParticleManager::SpawnParticle(this, ShootEffect, ShootingComponent->GetComponentLocation(), AimDirection.Rotation(), nullptr, NAME_None, true);

	// Whole numbers from 0 to 100: a draw of 0.5 gives 50, and the Min catches a draw of exactly
	// 1, which would give 101.
	const int32 Roll = FMath::Min(static_cast<int32>(FMath::FRand() * 101.f), 100);
	if (static_cast<float>(Roll) >= ShootingAccuracyPercentage)
	{
		ShootingComponent->FireBullet(AimDirection);
		return;
	}
	// Separate statements fix the order of the draws, which C++ leaves open for constructor
	// arguments.
	const float Z = JitterDraw();
	const float Y = JitterDraw();
	const float X = JitterDraw();
	ShootingComponent->FireBullet(AimDirection + FVector(X, Y, Z));
}
