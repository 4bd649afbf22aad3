#include "Core/AI/Tasks/BTTask_BackJump.h"
