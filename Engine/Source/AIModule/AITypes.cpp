/*
 * Defines the module's shared markers and request ids, and resolves a move request's goal to a
 * location or a validity answer.
 */
#include "AITypes.h"

#include "GameFramework/Actor.h"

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

const FAIRequestID FAIRequestID::AnyRequest(0xFFFFFFFFu);
// Holds the same value as AnyRequest, so the two compare equal with ==.
const FAIRequestID FAIRequestID::CurrentRequest(0xFFFFFFFFu);
const FAIRequestID FAIRequestID::InvalidRequest(0u);

FVector FAIMoveRequest::GetGoalLocation() const
{
	return bMoveToActor ? (GoalActor ? GoalActor->GetActorLocation() : FAISystem::InvalidLocation) : GoalLocation;
}

bool FAIMoveRequest::IsValid() const
{
	// The leading :: reaches the engine's global IsValid, which this member's name would otherwise
	// hide.
	return bMoveToActor ? ::IsValid(GoalActor) : FAISystem::IsValidLocation(GoalLocation);
}
