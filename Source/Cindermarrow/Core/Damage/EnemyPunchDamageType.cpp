#include "Core/Damage/EnemyPunchDamageType.h"

UEnemyPunchDamageType::UEnemyPunchDamageType()
{
}
