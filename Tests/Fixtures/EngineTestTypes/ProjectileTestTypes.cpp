/*
 * Flies a gravity-free blocking sphere with a projectile movement component, and keeps a count of
 * its stops and the last hit.
 */
#include "ProjectileTestTypes.h"

#include "GameFramework/ProjectileMovementComponent.h"

AProjectileTestActor::AProjectileTestActor()
{
	Sphere->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	Sphere->SetEnableGravity(false);
	Movement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("Movement"));
	Movement->ProjectileGravityScale = 0.f;
}

void AProjectileTestActor::BeginPlay()
{
	Super::BeginPlay();
	// Bound in begin play, so the handler is attached on actors that play.
	Movement->OnProjectileStop.AddDynamic(this, &AProjectileTestActor::HandleStop);
}

void AProjectileTestActor::HandleStop(const FHitResult& ImpactResult)
{
	++StopCount;
	LastStop = ImpactResult;
}
