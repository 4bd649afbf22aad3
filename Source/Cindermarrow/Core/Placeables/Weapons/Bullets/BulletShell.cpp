#include "Core/Placeables/Weapons/Bullets/BulletShell.h"

ABulletShell::ABulletShell()
{
}
