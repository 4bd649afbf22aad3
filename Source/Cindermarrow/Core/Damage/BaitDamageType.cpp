#include "Core/Damage/BaitDamageType.h"

UBaitDamageType::UBaitDamageType()
{
}
