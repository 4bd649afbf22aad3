#pragma once

// Weapons used only by the bullet and shooting tests: a bullet and a shell with a small ball of collision (the ones
// the game ships are content subclasses), and a plain actor carrying a muzzle.

#include "Core/Components/ShootingComponent.h"
#include "Core/Placeables/Weapons/Bullets/Bullet.h"
#include "Core/Placeables/Weapons/Bullets/BulletShell.h"
#include "GameFramework/Actor.h"
#include "WeaponTestTypes.generated.h"

/** A bullet whose mesh is a ball of radius 2 with the project's "Bullet" profile (when it is loaded). */
UCLASS()
class AWeaponTestBullet : public ABullet
{
	GENERATED_BODY()

public:
	AWeaponTestBullet() = default;

	void BeginPlay() override;
};

/** A shell whose mesh is a simulating ball of radius 1. */
UCLASS()
class AWeaponTestShell : public ABulletShell
{
	GENERATED_BODY()

public:
	AWeaponTestShell() = default;

	void BeginPlay() override;
};

/** A plain actor whose root is a muzzle. */
UCLASS()
class AWeaponTestGun : public AActor
{
	GENERATED_BODY()

public:
	AWeaponTestGun();

	UPROPERTY(VisibleAnywhere)
	UShootingComponent* Muzzle = nullptr;
};
