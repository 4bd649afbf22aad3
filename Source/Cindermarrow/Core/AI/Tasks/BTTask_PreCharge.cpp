#include "Core/AI/Tasks/BTTask_PreCharge.h"

UBTTask_PreCharge::UBTTask_PreCharge()
{
}
