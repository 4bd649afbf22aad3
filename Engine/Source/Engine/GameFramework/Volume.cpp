/*
 * Measures how far a point lies outside the brush's oriented box and compares that with a radius.
 */
#include "GameFramework/Volume.h"

#include "Components/BrushComponent.h"

bool AVolume::EncompassesPoint(FVector Point, float SphereRadius, float* OutDistanceToPoint) const
{
	const UBrushComponent* Brush = GetBrushComponent();
	if (!Brush)
	{
		return false;
	}
	// The excess is found per axis in brush space, then scaled back to world units: with X scale
	// 2, 25 local units outside become 50.
	const FTransform Transform = Brush->GetComponentTransform();
	const FVector Local = Transform.InverseTransformPosition(Point);
	const FVector Extent = Brush->BrushExtent.GetAbs();
	const FVector Outside(FMath::Max(0.f, FMath::Abs(Local.X) - Extent.X), FMath::Max(0.f, FMath::Abs(Local.Y) - Extent.Y), FMath::Max(0.f, FMath::Abs(Local.Z) - Extent.Z));
	const float Distance = Transform.TransformVector(Outside).Size();
	if (OutDistanceToPoint)
	{
		*OutDistanceToPoint = Distance;
	}
	return Distance <= SphereRadius;
}
