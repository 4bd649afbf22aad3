/*
 * Keeps one settings object for the whole process, built with the defaults on first use.
 */
#include "PhysicsEngine/PhysicsSettings.h"

namespace
{
	FPhysicsSettings& Current()
	{
		static FPhysicsSettings Settings;
		return Settings;
	}
}

const FPhysicsSettings& FPhysicsSettings::Get()
{
	return Current();
}

void FPhysicsSettings::Set(const FPhysicsSettings& Settings)
{
	Current() = Settings;
}
