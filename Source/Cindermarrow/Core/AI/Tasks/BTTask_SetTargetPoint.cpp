#include "Core/AI/Tasks/BTTask_SetTargetPoint.h"
