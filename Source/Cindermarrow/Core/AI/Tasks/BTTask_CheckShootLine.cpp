#include "Core/AI/Tasks/BTTask_CheckShootLine.h"
