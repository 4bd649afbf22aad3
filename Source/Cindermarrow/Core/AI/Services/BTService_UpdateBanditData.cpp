#include "Core/AI/Services/BTService_UpdateBanditData.h"

UBTService_UpdateBanditData::UBTService_UpdateBanditData()
{
}
