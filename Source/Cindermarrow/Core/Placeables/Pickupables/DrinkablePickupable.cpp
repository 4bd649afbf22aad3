#include "Core/Placeables/Pickupables/DrinkablePickupable.h"

ADrinkablePickupable::ADrinkablePickupable()
{
}
