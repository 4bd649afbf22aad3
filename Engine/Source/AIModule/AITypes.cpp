#include "AITypes.h"

#include <cfloat>

const FVector FAISystem::InvalidLocation(FLT_MAX, FLT_MAX, FLT_MAX);
const FRotator FAISystem::InvalidRotation(FLT_MAX, FLT_MAX, FLT_MAX);

bool FAISystem::IsValidLocation(const FVector& Location)
{
	return Location.X != FLT_MAX && Location.Y != FLT_MAX && Location.Z != FLT_MAX;
}

bool FAISystem::IsValidRotation(const FRotator& Rotation)
{
	return Rotation.Pitch != FLT_MAX && Rotation.Yaw != FLT_MAX && Rotation.Roll != FLT_MAX;
}
