#include "Core/AI/Tasks/BTTask_BackJump.h"

UBTTask_BackJump::UBTTask_BackJump()
{
}
