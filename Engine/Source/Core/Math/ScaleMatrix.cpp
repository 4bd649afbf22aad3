/*
 * Builds diagonal matrices without translation; the uniform form repeats one factor on three axes.
 */
#include "Math/ScaleMatrix.h"

FScaleMatrix::FScaleMatrix(float Scale)
	: FScaleMatrix(FVector(Scale))
{
}

FScaleMatrix::FScaleMatrix(const FVector& Scale)
	: FMatrix(FVector(Scale.X, 0.f, 0.f), FVector(0.f, Scale.Y, 0.f), FVector(0.f, 0.f, Scale.Z), FVector::ZeroVector)
{
}
