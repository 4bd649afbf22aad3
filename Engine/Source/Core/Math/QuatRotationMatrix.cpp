/*
 * Passes a zero origin to the base, leaving a pure rotation.
 */
#include "Math/QuatRotationMatrix.h"

FQuatRotationMatrix::FQuatRotationMatrix(const FQuat& Q)
	: FQuatRotationTranslationMatrix(Q, FVector::ZeroVector)
{
}
