#include "Core/AI/Tasks/BTTask_TeleportTo.h"

UBTTask_TeleportTo::UBTTask_TeleportTo()
{
}
