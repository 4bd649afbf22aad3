#include "Core/AI/Services/BTService_UpdateMariachiData.h"
