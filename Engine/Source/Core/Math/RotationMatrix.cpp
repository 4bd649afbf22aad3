/*
 * Builds orthonormal axes from one or two directions. Each builder normalises the direction it
 * keeps, crosses it with a second direction to get a perpendicular axis, and crosses those two for
 * the last one. The order of operands follows X ^ Y = Z, Y ^ Z = X and Z ^ X = Y; swapping a pair
 * would mirror the matrix. A zero kept direction normalises to zero and leaves all three axes
 * zero, which FQuat's matrix constructor turns into Identity.
 */
#include "Math/RotationMatrix.h"

#include "Math/Quat.h"

namespace
{
	/** World up, or world forward when Dir itself is near vertical. */
	FVector HelperUpFor(const FVector& Dir)
	{
		// Dir must already be unit length for this to measure how vertical it is.
		return (FMath::Abs(Dir.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0.f, 0.f, 1.f) : FVector(1.f, 0.f, 0.f);
	}

	/** The secondary direction, replaced by a helper when it is zero or parallel to the kept one. */
	FVector SecondaryFor(const FVector& Kept, const FVector& Secondary)
	{
		const FVector Norm = Secondary.GetSafeNormal();
		// Abs also catches the opposite direction, where the cross product vanishes just the same.
		if (Norm.IsZero() || FMath::Abs(Kept | Norm) > (1.f - KINDA_SMALL_NUMBER))
		{
			const FVector Up = HelperUpFor(Kept);
			return FMath::Abs(Kept | Up) > (1.f - KINDA_SMALL_NUMBER) ? FVector(0.f, 1.f, 0.f) : Up;
		}
		return Norm;
	}
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
	return Rot.ToMatrix();
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector UpVector = HelperUpFor(NewX);
	// Needs normalising, since the cross product shrinks as the two directions approach each
	// other. For +X input, up ^ X gives +Y and NewZ becomes +Z, the identity rotation.
	const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
	// Both operands are unit and perpendicular, so the product already has unit length.
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector UpVector = HelperUpFor(NewY);
	const FVector NewX = (NewY ^ UpVector).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector UpVector = HelperUpFor(NewZ);
	// Straight up uses world forward as the helper, so +Z input gives X = (0, -1, 0) and Y = (1,
	// 0, 0), not the identity.
	const FVector NewX = (UpVector ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = SecondaryFor(NewX, YAxis);
	// Norm only fixes the plane of X and Y. With X = (1, 0, 0) and Y = (1, 1, 0), NewZ is (0, 0,
	// 1) and NewY comes out as (0, 1, 0).
	const FVector NewZ = (NewX ^ Norm).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = SecondaryFor(NewX, ZAxis);
	// The hint stands in for Z, so crossing it with X gives Y, and the true Z is rebuilt from the
	// two.
	const FVector NewY = (Norm ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = SecondaryFor(NewY, XAxis);
	const FVector NewZ = (Norm ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = SecondaryFor(NewY, ZAxis);
	const FVector NewX = (NewY ^ Norm).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = SecondaryFor(NewZ, XAxis);
	// Z ^ X gives Y; the kept Z is never altered, only the hint is bent.
	const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = SecondaryFor(NewZ, YAxis);
	const FVector NewX = (Norm ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}
