/*
 * Adds nothing but the damage type of its plain impacts.
 */
#include "Placeables/Throwables/ThrowableGrenade.h"

#include "Core/Damage/ExplosionDamageType.h"

AThrowableGrenade::AThrowableGrenade()
{
	DamageType = UExplosionDamageType::StaticClass();
}
