#include "Core/Placeables/Weapons/Rifle.h"
