#include "Core/Damage/HealthComponent.h"

UHealthComponent::UHealthComponent()
{
}
