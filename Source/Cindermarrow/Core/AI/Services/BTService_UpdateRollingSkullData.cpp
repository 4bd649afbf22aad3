#include "Core/AI/Services/BTService_UpdateRollingSkullData.h"

UBTService_UpdateRollingSkullData::UBTService_UpdateRollingSkullData()
{
}
