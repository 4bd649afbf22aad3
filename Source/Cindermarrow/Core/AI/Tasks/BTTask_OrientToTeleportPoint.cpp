#include "Core/AI/Tasks/BTTask_OrientToTeleportPoint.h"

UBTTask_OrientToTeleportPoint::UBTTask_OrientToTeleportPoint()
{
}
