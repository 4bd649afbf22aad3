/*
 * The explosion deals ThrowableDamage, not the Damage of 5 set in the constructor, and runs just
 * when BeginExplosion allows it.
 */
#include "Placeables/Throwables/ThrowableStun.h"

#include "Core/Damage/StunDamageType.h"

AThrowableStun::AThrowableStun()
{
	DamageType = UStunDamageType::StaticClass();
	Damage = 5.f;
}

void AThrowableStun::Explode()
{
	if (!BeginExplosion())
	{
		return;
	}
	SpawnExplosionParticle();
	ApplyExplosionDamage(ThrowableDamage, ThrowableDamageType, true, ECC_GameTraceChannel5);
	PlayPooledSound(HitSound, GetExplosionOrigin());
	ReturnToPool();
}
