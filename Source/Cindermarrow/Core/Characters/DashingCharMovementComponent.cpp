#include "Core/Characters/DashingCharMovementComponent.h"
