#include "Core/Damage/StunDamageType.h"

UStunDamageType::UStunDamageType()
{
}
