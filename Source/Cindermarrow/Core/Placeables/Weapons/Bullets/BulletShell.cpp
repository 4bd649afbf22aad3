#include "Core/Placeables/Weapons/Bullets/BulletShell.h"

ABulletShell::ABulletShell()
{
}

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
