#include "Core/Placeables/Weapons/Guitar.h"
