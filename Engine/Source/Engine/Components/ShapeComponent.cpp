/*
 * Sets up shape components as hidden, query-only overlap volumes and reduces their world scale to
 * one factor: a scale of (2, 3, 0.5) gives 0.5.
 */
#include "Components/ShapeComponent.h"

#include "Engine/CollisionProfile.h"

UShapeComponent::UShapeComponent()
{
	bHiddenInGame = true;
	BodyInstance.CollisionProfileName = UCollisionProfile::OverlapAllDynamic_ProfileName;
	BodyInstance.CollisionEnabled = ECollisionEnabled::QueryOnly;
	BodyInstance.ObjectType = ECC_WorldDynamic;
}

float UShapeComponent::GetShapeScale() const
{
	return GetComponentTransform().GetMinimumAxisScale();
}
