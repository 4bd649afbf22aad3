#include "Core/Placeables/Weapons/Revolver.h"
