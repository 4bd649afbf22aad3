#include "Core/Characters/RollingCharMovementComponent.h"
