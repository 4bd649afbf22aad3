#include "Core/Placeables/Pickupables/AltarObject.h"
