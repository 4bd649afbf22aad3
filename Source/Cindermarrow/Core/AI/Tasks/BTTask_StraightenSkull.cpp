#include "Core/AI/Tasks/BTTask_StraightenSkull.h"
