/*
 * Turns the brush half size into one box element of full size, sign ignored: an extent of -100
 * gives a side of 200. A new extent rebuilds the physics state.
 */
#include "Components/BrushComponent.h"

#include "Engine/CollisionProfile.h"

UBrushComponent::UBrushComponent()
{
	bHiddenInGame = true;
	BodyInstance.CollisionProfileName = UCollisionProfile::NoCollision_ProfileName;
}

void UBrushComponent::SetBrushExtent(const FVector& NewExtent)
{
	BrushExtent = NewExtent;
	RecreatePhysicsState();
}

void UBrushComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	OutGeom.Reset();
	FKBoxElem Box;
	Box.X = 2.f * FMath::Abs(BrushExtent.X);
	Box.Y = 2.f * FMath::Abs(BrushExtent.Y);
	Box.Z = 2.f * FMath::Abs(BrushExtent.Z);
	OutGeom.BoxElems.Add(Box);
}
