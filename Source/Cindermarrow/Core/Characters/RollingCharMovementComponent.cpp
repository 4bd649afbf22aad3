#include "Core/Characters/RollingCharMovementComponent.h"

URollingCharMovementComponent::URollingCharMovementComponent()
{
}
