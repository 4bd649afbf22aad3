#include "Core/Placeables/Pickupables/PickupableObject.h"

APickupableObject::APickupableObject()
{
}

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
