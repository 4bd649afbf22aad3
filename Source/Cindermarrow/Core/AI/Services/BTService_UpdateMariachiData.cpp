#include "Core/AI/Services/BTService_UpdateMariachiData.h"

UBTService_UpdateMariachiData::UBTService_UpdateMariachiData()
{
}
