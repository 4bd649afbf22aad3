#include "Core/AI/Tasks/BTTask_SetTargetPoint.h"

UBTTask_SetTargetPoint::UBTTask_SetTargetPoint()
{
}
