#include "Core/Placeables/Pickupables/PickupableObject.h"

void APickupableObject::Enable()
{
}

void APickupableObject::Disable()
{
}

bool APickupableObject::IsEnabled()
{
	return !IsHidden();
}
