#include "Core/AI/Services/BTService_UpdateChihuahuaData.h"
