#pragma once

// The matrix of a rotator followed by a translation.

#include "Math/Matrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FRotationTranslationMatrix : public FMatrix
{
	/** Rotation Rot, then translation Origin. */
	FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin);

	/** The same matrix as a plain FMatrix. */
	static FMatrix Make(const FRotator& Rot, const FVector& Origin) { return FRotationTranslationMatrix(Rot, Origin); }
};
