#include "Core/AI/Tasks/BTTask_SkullJumpAttack.h"
