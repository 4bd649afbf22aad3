#include "Core/Placeables/Weapons/MeleeWeapon.h"
