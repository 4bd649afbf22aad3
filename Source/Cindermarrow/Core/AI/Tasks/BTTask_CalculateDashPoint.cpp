#include "Core/AI/Tasks/BTTask_CalculateDashPoint.h"

UBTTask_CalculateDashPoint::UBTTask_CalculateDashPoint()
{
}
