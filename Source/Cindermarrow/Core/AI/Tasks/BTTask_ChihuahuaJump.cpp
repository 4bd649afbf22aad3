#include "Core/AI/Tasks/BTTask_ChihuahuaJump.h"
