/*
 * Gives the test bullet and shell a collision ball built at run time, so they need no mesh asset.
 */
#include "WeaponTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	UStaticMesh* BallMesh(float Radius)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
		FKSphereElem Ball;
		Ball.Radius = Radius;
		Mesh->AggGeom.SphereElems.Add(Ball);
		// Bounds are derived from the collision shapes, so the ball must be added first.
		Mesh->CalculateBoundsFromGeometry();
		return Mesh;
	}
}

void AWeaponTestBullet::BeginPlay()
{
	// The mesh and profile are set before the base BeginPlay, so its start-up code already finds a
	// body with collision.
	MeshComponent->SetStaticMesh(BallMesh(2.f));
	MeshComponent->SetCollisionProfileName(FName("Bullet"));
	Super::BeginPlay();
}

void AWeaponTestShell::BeginPlay()
{
	MeshComponent->SetStaticMesh(BallMesh(1.f));
	MeshComponent->SetSimulatePhysics(true);
	Super::BeginPlay();
}

AWeaponTestGun::AWeaponTestGun()
{
	Muzzle = CreateDefaultSubobject<UShootingComponent>(TEXT("Muzzle"));
	RootComponent = Muzzle;
}
