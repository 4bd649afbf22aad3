#include "Core/AI/Tasks/BTTask_MeleeAttack.h"
