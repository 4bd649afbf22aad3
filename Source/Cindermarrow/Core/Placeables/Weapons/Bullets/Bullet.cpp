#include "Core/Placeables/Weapons/Bullets/Bullet.h"

ABullet::ABullet()
{
}
