#include "Core/AI/Tasks/BTTask_ChihuahuaJump.h"

UBTTask_ChihuahuaJump::UBTTask_ChihuahuaJump()
{
}
