#include "Core/AI/Services/BTService_UpdateBanditData.h"
