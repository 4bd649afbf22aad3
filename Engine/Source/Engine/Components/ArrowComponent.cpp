/*
 * Sets defaults alone: hidden in game, no overlap events, NoCollision profile.
 */
#include "Components/ArrowComponent.h"

#include "Engine/CollisionProfile.h"

UArrowComponent::UArrowComponent()
{
	bHiddenInGame = true;
	bGenerateOverlapEvents = false;
	BodyInstance.CollisionProfileName = UCollisionProfile::NoCollision_ProfileName;
}
