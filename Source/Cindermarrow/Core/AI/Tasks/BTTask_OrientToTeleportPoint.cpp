#include "Core/AI/Tasks/BTTask_OrientToTeleportPoint.h"
