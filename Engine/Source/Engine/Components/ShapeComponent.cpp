#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent()
{
	bHiddenInGame = true;
}

float UShapeComponent::GetShapeScale() const
{
	return GetComponentTransform().GetMinimumAxisScale();
}
