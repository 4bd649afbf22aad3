#include "Core/Placeables/Pickupables/OculusTouchController.h"

AOculusTouchController::AOculusTouchController()
{
}
