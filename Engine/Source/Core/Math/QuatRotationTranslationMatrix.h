#pragma once

// The matrix of a quaternion rotation followed by a translation.

#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

struct FQuatRotationTranslationMatrix : public FMatrix
{
	/** Rotation Q, then translation Origin. */
	FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin);

	/** The same matrix as a plain FMatrix. */
	static FMatrix Make(const FQuat& Q, const FVector& Origin) { return FQuatRotationTranslationMatrix(Q, Origin); }
};
