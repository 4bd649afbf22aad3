#include "Core/Damage/BaitDamageType.h"
