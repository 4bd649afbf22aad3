#include "Core/AI/Tasks/BTTask_MeleeAttack.h"

UBTTask_MeleeAttack::UBTTask_MeleeAttack()
{
}
