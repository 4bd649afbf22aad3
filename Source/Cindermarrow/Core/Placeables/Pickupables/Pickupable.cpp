#include "Core/Placeables/Pickupables/Pickupable.h"
