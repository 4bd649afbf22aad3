/*
 * Makes the throwable a target that can be shot: bullet damage drains its health, and at zero it
 * returns to its pool without a blast. Its own explosion reuses the impact Damage and DamageType.
 */
#include "Placeables/Throwables/ThrowableSkull.h"

#include "Core/Damage/BulletDamageType.h"
#include "Core/Damage/HealthComponent.h"

void AThrowableSkull::Explode()
{
	if (!BeginExplosion())
	{
		return;
	}
	ApplyExplosionDamage(Damage, DamageType, false, ECC_GameTraceChannel6);
	ReturnToPool();
}

float AThrowableSkull::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	if (!HealthComponent)
	{
		return DamageAmount;
	}
	// An exact class match; subclasses of the bullet type do not count.
	if (DamageEvent.DamageTypeClass.Get() == UBulletDamageType::StaticClass())
	{
		HealthComponent->TakeDamage(DamageAmount);
	}
	if (HealthComponent->Health <= 0.f)
	{
		ReturnToPool();
	}
	return DamageAmount;
}

bool AThrowableSkull::GetIsPickedUp() const
{
	return true;
}
