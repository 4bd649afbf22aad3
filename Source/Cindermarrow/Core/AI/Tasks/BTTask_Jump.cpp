#include "Core/AI/Tasks/BTTask_Jump.h"
