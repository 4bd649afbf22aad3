#include "Core/AI/Tasks/BTTask_ThrowToPlayer.h"
