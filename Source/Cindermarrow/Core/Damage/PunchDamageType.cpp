#include "Core/Damage/PunchDamageType.h"

UPunchDamageType::UPunchDamageType()
{
}
