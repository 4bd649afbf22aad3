#include "Core/AI/Tasks/BTTask_TeleportTo.h"
