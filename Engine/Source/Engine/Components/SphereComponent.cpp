/*
 * Answers size and collision queries for a sphere from one stored radius; GetBodyGeometry reports
 * it unscaled.
 */
#include "Components/SphereComponent.h"

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	OnShapeSizeChanged(bUpdateOverlaps);
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}

void USphereComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	OutGeom.Reset();
	FKSphereElem Sphere;
	Sphere.Radius = SphereRadius;
	OutGeom.SphereElems.Add(Sphere);
}

void USphereComponent::GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const
{
	OutGeom.Reset();
	FKSphereElem Sphere;
	// The smallest absolute axis counts: radius 32 at scale (2, -0.5, 3) gives 16.
	Sphere.Radius = SphereRadius * WorldScale.GetAbsMin();
	OutGeom.SphereElems.Add(Sphere);
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	// A negative inflation larger than the radius ends at 0, never below.
	return FCollisionShape::MakeSphere(FMath::Max(0.f, GetScaledSphereRadius() + Inflation));
}
