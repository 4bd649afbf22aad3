/*
 * Implements a prop that passes every hit through the engine's damage handling but lets only
 * explosions reach its health component, destroying itself once that health runs out.
 */
#include "Placeables/Scenery/DestructibleActor.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Damage/ExplosionDamageType.h"
#include "Core/Damage/HealthComponent.h"
#include "Engine/DamageEvents.h"

ADestructibleActor::ADestructibleActor()
{
	MeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RootMesh"));
	MeshComponent->SetCollisionProfileName(TEXT("Destructible"));
	RootComponent = MeshComponent;

	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
}

void ADestructibleActor::BeginPlay()
{
	Super::BeginPlay();
}

float ADestructibleActor::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	const float Damage = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	// Compares the exact class, so a type derived from UExplosionDamageType does not count, nor
	// does an event without a damage type.
	if (DamageEvent.DamageTypeClass.Get() != UExplosionDamageType::StaticClass() || !HealthComponent)
	{
		return Damage;
	}
	HealthComponent->TakeDamage(Damage);
	if (HealthComponent->Health <= 0.f)
	{
		Destroy();
	}
	return Damage;
}
