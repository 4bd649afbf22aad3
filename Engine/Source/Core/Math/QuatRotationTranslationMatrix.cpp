/*
 * Builds the rotation first, because ToMatrix zeroes the translation row that Origin then fills.
 */
#include "Math/QuatRotationTranslationMatrix.h"

FQuatRotationTranslationMatrix::FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin)
	: FMatrix(Q.ToMatrix())
{
	SetOrigin(Origin);
}
