#pragma once

// The world the fire-weapon tests stand on: the weapon tests' world with a pool of test bullets, the player's
// controller (which records haptics), guns whose floating ball of a mesh has a material, hands that hold them, and
// holsters.

#include "CharacterTestTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Damage/BulletDamageType.h"
#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Particles/ParticleSystem.h"

#include "Cindermarrow/Weapons/WeaponTest.h"
#include "FireWeaponTestTypes.h"

class FFireWeaponTest : public FWeaponTest
{
protected:
	void SetUp() override
	{
		FWeaponTest::SetUp();
		SpawnPools({{AWeaponTestBullet::StaticClass(), 40}}, [](AActor& Actor)
		{
			Cast<ABullet>(&Actor)->ProjectileMovementComponent->MaxSpeed = 1000.f;
		});
		Player = Spawn<APlayerController>();
	}

	/** A gun of T floating at the location, its muzzle firing test bullets, set up by Configure before it begins
	 *  play; its mesh has a material unless told otherwise. */
	template <typename T, typename FConfigure>
	T* SpawnWeapon(const FVector& Location, FConfigure&& Configure, bool bWithMaterial = true) const
	{
		const FTransform Transform(FRotator::ZeroRotator, Location);
		T* Weapon = World->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		Weapon->MeshComponent->SetStaticMesh(GunMesh(bWithMaterial));
		Weapon->MeshComponent->SetEnableGravity(false);
		Weapon->ShootingComponent->BulletType = AWeaponTestBullet::StaticClass();
		Configure(*Weapon);
		Weapon->FinishSpawning(Transform);
		return Weapon;
	}
	template <typename T>
	T* SpawnWeapon(const FVector& Location = FVector(0.f, 0.f, 100.f)) const
	{
		return SpawnWeapon<T>(Location, [](T&) {});
	}

	/** A hand of that side holding the weapon, as a grab leaves it. */
	ACharacterTestHand* Hold(AFireWeapon* Weapon, EControllerHand Side = EControllerHand::Right) const
	{
		ACharacterTestHand* Hand = Spawn<ACharacterTestHand>(Weapon->GetActorLocation());
		Hand->Hand = Side;
		Hand->AttachedObject = Weapon;
		Weapon->OnPickedUp(Hand);
		return Hand;
	}

	/** The haptic plays the player controller recorded for the effect on the hand. */
	int32 HapticPlays(const UHapticFeedbackEffect_Base* Effect, EControllerHand Hand = EControllerHand::Right) const
	{
		int32 Count = 0;
		for (const FHapticFeedbackCall& Call : Player->GetHapticCalls())
		{
			Count += Call.Kind == FHapticFeedbackCall::EKind::Play && Call.Effect == Effect && Call.Hand == Hand ? 1 : 0;
		}
		return Count;
	}

	/** A scalar of the gun's dynamic material. */
	static float MaterialParameter(const AFireWeapon* Weapon, const TCHAR* Name)
	{
		const UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Weapon->MeshComponent->GetMaterial(0));
		EXPECT_NE(Material, nullptr);
		return Material ? Material->K2_GetScalarParameterValue(FName(Name)) : -1.f;
	}

	/** Applies a point damage of the type to the actor. */
	static float Hit(AActor* Victim, UClass* DamageType = UBulletDamageType::StaticClass())
	{
		return UGameplayStatics::ApplyPointDamage(Victim, 5.f, FVector(1.f, 0.f, 0.f), FHitResult(), nullptr, nullptr, DamageType);
	}

	static UHapticFeedbackEffect_Base* NewHaptic() { return NewObject<UHapticFeedbackEffect_Base>(GetTransientPackage()); }
	static UParticleSystem* NewEffect() { return NewObject<UParticleSystem>(GetTransientPackage()); }

	APlayerController* Player = nullptr;

private:
	/** A ball of radius 5, with one material slot when asked. */
	static UStaticMesh* GunMesh(bool bWithMaterial)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		FKSphereElem Ball;
		Ball.Radius = 5.f;
		Mesh->AggGeom.SphereElems.Add(Ball);
		Mesh->CalculateBoundsFromGeometry();
		if (bWithMaterial)
		{
			Mesh->MaterialSlotNames.Add(FName("Body"));
			Mesh->SlotMaterials.Add(NewObject<UMaterial>(GetTransientPackage()));
		}
		return Mesh;
	}
};
