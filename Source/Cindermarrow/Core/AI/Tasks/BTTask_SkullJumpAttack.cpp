#include "Core/AI/Tasks/BTTask_SkullJumpAttack.h"

UBTTask_SkullJumpAttack::UBTTask_SkullJumpAttack()
{
}
