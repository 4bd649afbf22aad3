#include "Core/AI/Tasks/BTTask_CalculateDashPoint.h"
