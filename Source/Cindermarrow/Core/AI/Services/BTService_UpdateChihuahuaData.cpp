#include "Core/AI/Services/BTService_UpdateChihuahuaData.h"

UBTService_UpdateChihuahuaData::UBTService_UpdateChihuahuaData()
{
}
