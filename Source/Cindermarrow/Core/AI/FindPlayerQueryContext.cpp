#include "Core/AI/FindPlayerQueryContext.h"
