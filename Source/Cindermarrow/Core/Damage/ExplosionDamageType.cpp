#include "Core/Damage/ExplosionDamageType.h"

UExplosionDamageType::UExplosionDamageType()
{
}
