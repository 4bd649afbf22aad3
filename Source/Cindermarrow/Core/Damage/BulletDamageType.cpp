#include "Core/Damage/BulletDamageType.h"
