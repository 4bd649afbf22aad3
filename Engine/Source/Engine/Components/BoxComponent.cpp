/*
 * Turns the half size into full-size box elements for physics and into a half-size query shape for
 * collision; at scale 1 the default 32 gives a body 64 wide.
 */
#include "Components/BoxComponent.h"

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	OnShapeSizeChanged(bUpdateOverlaps);
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * GetComponentScale().GetAbs();
}

void UBoxComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	OutGeom.Reset();
	FKBoxElem Box;
	Box.X = 2.f * BoxExtent.X;
	Box.Y = 2.f * BoxExtent.Y;
	Box.Z = 2.f * BoxExtent.Z;
	OutGeom.BoxElems.Add(Box);
}

void UBoxComponent::GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const
{
	OutGeom.Reset();
	const FVector Scaled = BoxExtent.GetAbs() * WorldScale.GetAbs();
	FKBoxElem Box;
	Box.X = 2.f * Scaled.X;
	Box.Y = 2.f * Scaled.Y;
	Box.Z = 2.f * Scaled.Z;
	OutGeom.BoxElems.Add(Box);
}

FCollisionShape UBoxComponent::GetCollisionShape(float Inflation) const
{
	// Inflation may be negative, so each axis stops at 0: half size 32 with inflation -40 gives 0,
	// not -8.
	return FCollisionShape::MakeBox((GetScaledBoxExtent() + FVector(Inflation)).ComponentMax(FVector::ZeroVector));
}
