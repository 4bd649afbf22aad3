#include "Core/Components/ShootingComponent.h"

UShootingComponent::UShootingComponent()
{
}
