/*
 * Damage goes only to DropFromHandOnBulletHit; the parent class's TakeDamage is not called.
 */
#include "Core/Placeables/Weapons/Rifle.h"

float ARifle::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	DropFromHandOnBulletHit(DamageEvent);
	return DamageAmount;
}
