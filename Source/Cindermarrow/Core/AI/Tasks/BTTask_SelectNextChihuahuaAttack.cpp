#include "Core/AI/Tasks/BTTask_SelectNextChihuahuaAttack.h"

UBTTask_SelectNextChihuahuaAttack::UBTTask_SelectNextChihuahuaAttack()
{
}
