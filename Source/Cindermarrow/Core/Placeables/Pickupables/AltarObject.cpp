#include "Core/Placeables/Pickupables/AltarObject.h"

AAltarObject::AAltarObject()
{
}
