#include "Core/Placeables/Weapons/Shotgun.h"
