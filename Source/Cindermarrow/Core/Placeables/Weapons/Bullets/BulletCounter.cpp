#include "Core/Placeables/Weapons/Bullets/BulletCounter.h"
