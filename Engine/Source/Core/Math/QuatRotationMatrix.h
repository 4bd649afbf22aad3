#pragma once

// The matrix of a quaternion rotation.

#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/QuatRotationTranslationMatrix.h"

struct FQuatRotationMatrix : public FQuatRotationTranslationMatrix
{
	/** Rotation Q, no translation. */
	explicit FQuatRotationMatrix(const FQuat& Q);

	/** The same matrix as a plain FMatrix. */
	static FMatrix Make(const FQuat& Q) { return FQuatRotationMatrix(Q); }
};
