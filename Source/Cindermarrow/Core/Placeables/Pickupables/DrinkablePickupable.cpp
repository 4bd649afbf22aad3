#include "Core/Placeables/Pickupables/DrinkablePickupable.h"
