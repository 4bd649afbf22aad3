#include "Core/AI/Tasks/BTTask_CheckBack.h"
