#include "Core/Characters/RollingSkull.h"
