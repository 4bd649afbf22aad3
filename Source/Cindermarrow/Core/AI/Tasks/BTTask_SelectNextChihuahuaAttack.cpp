#include "Core/AI/Tasks/BTTask_SelectNextChihuahuaAttack.h"
