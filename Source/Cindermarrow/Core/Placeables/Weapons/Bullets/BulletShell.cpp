#include "Core/Placeables/Weapons/Bullets/BulletShell.h"

void ABulletShell::Enable()
{
}

void ABulletShell::Disable()
{
}

bool ABulletShell::IsEnabled()
{
	return !IsHidden();
}
