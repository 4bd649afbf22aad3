#include "Core/Damage/EnemyPunchDamageType.h"
