/*
 * Stores a segment's ends, tangents and end scales as plain data, and reports empty body geometry
 * in place of the static mesh's shapes.
 */
#include "Components/SplineMeshComponent.h"

void USplineMeshComponent::SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh)
{
	SplineParams.StartPos = StartPos;
	SplineParams.StartTangent = StartTangent;
	SplineParams.EndPos = EndPos;
	SplineParams.EndTangent = EndTangent;
}

void USplineMeshComponent::SetStartScale(FVector2D StartScale, bool bUpdateMesh)
{
	SplineParams.StartScale = StartScale;
}

void USplineMeshComponent::SetEndScale(FVector2D EndScale, bool bUpdateMesh)
{
	SplineParams.EndScale = EndScale;
}

void USplineMeshComponent::GetBodyGeometry(FKAggregateGeom& OutGeom) const
{
	// Clears shapes left in OutGeom from an earlier use.
	OutGeom.Reset();
}
