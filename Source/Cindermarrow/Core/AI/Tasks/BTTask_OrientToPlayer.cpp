#include "Core/AI/Tasks/BTTask_OrientToPlayer.h"
