#include "Core/AI/Services/BTService_UpdateMexicanData.h"

UBTService_UpdateMexicanData::UBTService_UpdateMexicanData()
{
}
