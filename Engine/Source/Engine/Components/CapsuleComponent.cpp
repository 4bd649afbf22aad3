/*
 * Keeps a radius and a half height and derives scaled sizes, physics bodies and query shapes from
 * them. The setters go through InitCapsuleSize, which holds the size limits, then report the
 * change. Physics capsules store the cylinder's length without the caps, while query shapes take
 * the half height with them.
 */
#include "Components/CapsuleComponent.h"

#include "Math/UnrealMathUtility.h"

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	InitCapsuleSize(InRadius, InHalfHeight);
	OnShapeSizeChanged(bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleRadius(float Radius, bool bUpdateOverlaps)
{
	// A larger radius can raise the stored half height, and shrinking it later does not lower it
	// again: from 22/44, radius 60 gives 60/60, then radius 22 gives 22/60.
	SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	CapsuleHalfHeight = FMath::Max3(0.f, InHalfHeight, InRadius);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	return CapsuleRadius * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight_WithoutHemisphere() const
{
	return (CapsuleHalfHeight - CapsuleRadius) * GetShapeScale();
}

void UCapsuleComponent::GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	const float Scale = GetShapeScale();
	OutRadius = CapsuleRadius * Scale;
	OutHalfHeight = CapsuleHalfHeight * Scale;
}

void UCapsuleComponent::GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
{
	OutRadius = CapsuleRadius;
	OutHalfHeight = CapsuleHalfHeight;
}

void UCapsuleComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	OutGeom.Reset();
	FKSphylElem Capsule;
	Capsule.Radius = CapsuleRadius;
	// Only the straight part counts: 22/44 gives 2 × (44 - 22) = 44. The clamp covers sizes
	// assigned to the fields directly.
	Capsule.Length = 2.f * FMath::Max(0.f, CapsuleHalfHeight - CapsuleRadius);
	OutGeom.SphylElems.Add(Capsule);
}

void UCapsuleComponent::GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const
{
	// Capsule components scale both sizes by the smallest axis, unlike mesh capsules.
	OutGeom.Reset();
	const float Scale = WorldScale.GetAbsMin();
	FKSphylElem Capsule;
	Capsule.Radius = CapsuleRadius * Scale;
	Capsule.Length = 2.f * FMath::Max(0.f, CapsuleHalfHeight - CapsuleRadius) * Scale;
	OutGeom.SphylElems.Add(Capsule);
}

FCollisionShape UCapsuleComponent::GetCollisionShape(float Inflation) const
{
	// Each size is clamped by itself: 22/44 at scale 1 with inflation -30 gives 0/14.
	return FCollisionShape::MakeCapsule(FMath::Max(0.f, GetScaledCapsuleRadius() + Inflation), FMath::Max(0.f, GetScaledCapsuleHalfHeight() + Inflation));
}
