/*
 * Each override appends to two arrays, so equal indices in a pair describe the same call.
 */
#include "MovementTestTypes.h"

void UMoveRecordingSphereComponent::AddForce(FVector Force, FName BoneName, bool bAccelChange)
{
	Forces.Add(Force);
	AccelChanges.Add(bAccelChange);
}

void UMoveRecordingSphereComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName BoneName)
{
	Velocities.Add(NewVel);
	VelocityAdded.Add(bAddToCurrent);
}
