#include "Core/AI/Tasks/BTTask_StraightenSkull.h"

UBTTask_StraightenSkull::UBTTask_StraightenSkull()
{
}
