#include "Core/Placeables/Weapons/Guitar.h"

AGuitar::AGuitar()
{
}
