#include "Core/Placeables/Pickupables/Pickupable.h"

UPickupable::UPickupable()
{
}
