#pragma once

// A matrix that only scales.

#include "Math/Matrix.h"
#include "Math/Vector.h"

struct FScaleMatrix : public FMatrix
{
	/** Uniform scale. */
	explicit FScaleMatrix(float Scale);
	/** Per-axis scale. */
	explicit FScaleMatrix(const FVector& Scale);

	/** The same matrix as a plain FMatrix. */
	static FMatrix Make(float Scale) { return FScaleMatrix(Scale); }
	static FMatrix Make(const FVector& Scale) { return FScaleMatrix(Scale); }
};
