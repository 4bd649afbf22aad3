#include "Core/Placeables/Weapons/MeleeWeapon.h"

AMeleeWeapon::AMeleeWeapon()
{
}
