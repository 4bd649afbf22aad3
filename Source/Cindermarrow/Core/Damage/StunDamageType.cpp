#include "Core/Damage/StunDamageType.h"
