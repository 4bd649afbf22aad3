#include "Core/Placeables/Pickupables/PickupableObject.h"

APickupableObject::APickupableObject()
{
}
