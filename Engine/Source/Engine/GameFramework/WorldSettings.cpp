/*
 * Keeps the level's time dilation within its bounds and picks between the level's own gravity and
 * the default.
 */
#include "GameFramework/WorldSettings.h"

#include "Math/UnrealMathUtility.h"

AWorldSettings::AWorldSettings()
	: KillZ(-HALF_WORLD_MAX)
{
}

float AWorldSettings::SetTimeDilation(float NewTimeDilation)
{
	TimeDilation = FMath::Clamp(NewTimeDilation, MinGlobalTimeDilation, MaxGlobalTimeDilation);
	return TimeDilation;
}

float AWorldSettings::GetGravityZ() const
{
	return bGlobalGravitySet ? GlobalGravityZ : -980.f;
}
