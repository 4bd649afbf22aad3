#include "Core/AI/Tasks/BTTask_PreCharge.h"
