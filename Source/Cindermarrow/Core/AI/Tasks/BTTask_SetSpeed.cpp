#include "Core/AI/Tasks/BTTask_SetSpeed.h"

UBTTask_SetSpeed::UBTTask_SetSpeed()
{
}
