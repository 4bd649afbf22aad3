#include "Core/AI/Tasks/BTTask_Jump.h"

UBTTask_Jump::UBTTask_Jump()
{
}
