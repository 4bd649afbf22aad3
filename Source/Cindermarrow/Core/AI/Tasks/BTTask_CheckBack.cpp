#include "Core/AI/Tasks/BTTask_CheckBack.h"

UBTTask_CheckBack::UBTTask_CheckBack()
{
}
