#include "Core/Characters/DashingCharMovementComponent.h"

UDashingCharMovementComponent::UDashingCharMovementComponent()
{
}
