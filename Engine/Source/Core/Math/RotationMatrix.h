#pragma once

// The matrix of a rotator, and rotation matrices built from one or two axis directions.

#include "Math/Matrix.h"
#include "Math/RotationTranslationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FRotationMatrix : public FRotationTranslationMatrix
{
	/** The rotation of Rot, no translation. */
	explicit FRotationMatrix(const FRotator& Rot) : FRotationTranslationMatrix(Rot, FVector::ZeroVector) {}

	// Factories
	/** The matrix of a rotator. */
	static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
	/** The matrix of a quaternion. */
	static FMatrix Make(const FQuat& Rot);

	/** X along XAxis; the other axes use Z as the up helper, or X when XAxis is near vertical. */
	static FMatrix MakeFromX(const FVector& XAxis);
	/** Y along YAxis; the other axes use Z as the up helper, or X when YAxis is near vertical. */
	static FMatrix MakeFromY(const FVector& YAxis);
	/** Z along ZAxis; the other axes use Z as the helper, or X when ZAxis is near vertical. */
	static FMatrix MakeFromZ(const FVector& ZAxis);

	/** X kept along XAxis, Y bent as little as possible to be perpendicular. */
	static FMatrix MakeFromXY(const FVector& XAxis, const FVector& YAxis);
	/** X kept along XAxis, Z bent as little as possible to be perpendicular. */
	static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
	/** Y kept along YAxis, X bent as little as possible to be perpendicular. */
	static FMatrix MakeFromYX(const FVector& YAxis, const FVector& XAxis);
	/** Y kept along YAxis, Z bent as little as possible to be perpendicular. */
	static FMatrix MakeFromYZ(const FVector& YAxis, const FVector& ZAxis);
	/** Z kept along ZAxis, X bent as little as possible to be perpendicular. */
	static FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
	/** Z kept along ZAxis, Y bent as little as possible to be perpendicular. */
	static FMatrix MakeFromZY(const FVector& ZAxis, const FVector& YAxis);
};
