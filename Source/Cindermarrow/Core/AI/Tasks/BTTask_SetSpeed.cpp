#include "Core/AI/Tasks/BTTask_SetSpeed.h"
