#include "Core/AI/Tasks/BTTask_CheckShootLine.h"

UBTTask_CheckShootLine::UBTTask_CheckShootLine()
{
}
