#include "Core/Damage/BulletDamageType.h"

UBulletDamageType::UBulletDamageType()
{
}
