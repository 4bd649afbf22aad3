#include "Core/Placeables/Weapons/Bullets/Bullet.h"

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
