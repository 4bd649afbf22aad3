#include "Core/AI/Services/BTService_UpdateRollingSkullData.h"
