#include "Core/Placeables/Pickupables/OculusTouchController.h"
