#include "Core/Damage/PunchDamageType.h"
