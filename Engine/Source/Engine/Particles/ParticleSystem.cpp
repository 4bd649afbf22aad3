/*
 * Looks up an effect's parameter defaults by name; on a miss OutValue is left untouched, so
 * callers must check the result.
 */
#include "Particles/ParticleSystem.h"

bool UParticleSystem::GetFloatParameterDefault(FName Name, float& OutValue) const
{
	if (const float* Value = FloatParameters.Find(Name))
	{
		OutValue = *Value;
		return true;
	}
	return false;
}

bool UParticleSystem::GetVectorParameterDefault(FName Name, FVector& OutValue) const
{
	if (const FVector* Value = VectorParameters.Find(Name))
	{
		OutValue = *Value;
		return true;
	}
	return false;
}
