#include "Core/Damage/ExplosionDamageType.h"
