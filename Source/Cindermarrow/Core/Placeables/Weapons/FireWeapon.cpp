#include "Core/Placeables/Weapons/FireWeapon.h"

AFireWeapon::AFireWeapon()
{
}
