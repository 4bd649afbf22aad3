#include "Core/Placeables/Weapons/Rifle.h"

ARifle::ARifle()
{
}
