#include "Core/AI/Services/BTService_UpdateMexicanData.h"
