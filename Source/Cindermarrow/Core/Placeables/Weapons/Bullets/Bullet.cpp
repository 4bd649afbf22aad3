#include "Core/Placeables/Weapons/Bullets/Bullet.h"

ABullet::ABullet()
{
}

void ABullet::Enable()
{
}

void ABullet::Disable()
{
}

bool ABullet::IsEnabled()
{
	return !IsHidden();
}
