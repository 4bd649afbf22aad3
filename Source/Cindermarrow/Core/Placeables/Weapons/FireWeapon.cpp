#include "Core/Placeables/Weapons/FireWeapon.h"
