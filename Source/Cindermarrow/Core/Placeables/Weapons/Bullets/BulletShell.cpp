/*
 * Hands an ejected casing back to the pool when its life timer runs out or when it falls below the
 * kill Z, whichever comes first; the actor's hidden flag alone decides whether it counts as in
 * use.
 */
#include "Core/Placeables/Weapons/Bullets/BulletShell.h"

#include "Components/StaticMeshComponent.h"
#include "Core/GameFramework/GameTimers.h"
#include "Core/Pool/PoolManager.h"

ABulletShell::ABulletShell()
{
	PrimaryActorTick.bCanEverTick = false;
	MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Bullet Mesh"));
	RootComponent = MeshComponent;
}

void ABulletShell::StartLifeTime()
{
	GameTimers::SetTimerOrNextTick(LifeTimeTimerHandle, this, &ABulletShell::ReturnToPool, ShellDuration);
}

void ABulletShell::ReturnToPool()
{
	APoolManager::ReturnToPool(this);
}

void ABulletShell::OnFellBelowKillZ()
{
	APoolManager::ReturnToPool(this);
}

void ABulletShell::Enable()
{
}

void ABulletShell::Disable()
{
}

bool ABulletShell::IsEnabled()
{
	return !IsHidden();
}
