/*
 * Implements 4x4 matrix maths for row vectors: composing, transforming, inverting, and reading
 * axes, scale and rotation back out. Rows 0 to 2 carry the axes and row 3 the translation, and
 * most axis and scale methods touch only the first three columns, leaving the fourth as it was.
 * The inverse transforms go through Inverse, which falls back to Identity when it cannot divide by
 * the determinant. Rotator works by building a second matrix without roll and measuring against
 * it.
 */
#include "Math/Matrix.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Misc/AssertionMacros.h"

// Uses the constexpr default constructor, so it is ready before any dynamic initialiser runs.
// Inverse also returns it as its fallback.
constinit const FMatrix FMatrix::Identity;

// The fourth column is fixed at (0, 0, 0, 1), which makes the result an affine transform.
FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
	: M{ { InX.X, InX.Y, InX.Z, 0.f }, { InY.X, InY.Y, InY.Z, 0.f }, { InZ.X, InZ.Y, InZ.Z, 0.f }, { InW.X, InW.Y, InW.Z, 1.f } }
{
}

void FMatrix::SetIdentity()
{
	*this = FMatrix();
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	// The product is built in a separate matrix because each element needs a whole row and column
	// of unmodified inputs.
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			float Sum = 0.f;
			for (int32 K = 0; K < 4; ++K)
			{
				// Row of this matrix times column of Other; with row vectors that makes this
				// matrix act first.
				Sum += M[Row][K] * Other.M[K][Col];
			}
			Result.M[Row][Col] = Sum;
		}
	}
	return Result;
}

// The full product exists before it is assigned, so multiplying a matrix by itself works.
FMatrix& FMatrix::operator*=(const FMatrix& Other)
{
	*this = *this * Other;
	return *this;
}

FMatrix FMatrix::operator+(const FMatrix& Other) const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] + Other.M[Row][Col];
		}
	}
	return Result;
}

FMatrix FMatrix::operator*(float Other) const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] * Other;
		}
	}
	return Result;
}

bool FMatrix::operator==(const FMatrix& Other) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			if (M[Row][Col] != Other.M[Row][Col])
			{
				return false;
			}
		}
	}
	return true;
}

bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			// A difference of exactly Tolerance still passes, so a Tolerance of 0 accepts
			// identical finite matrices.
			if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
			{
				return false;
			}
		}
	}
	return true;
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
	// Treats V as (X, Y, Z, 1), which is why row 3 is added whole. The fourth column is not read
	// and there is no perspective divide.
	return FVector(
		V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0] + M[3][0],
		V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1] + M[3][1],
		V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2] + M[3][2]);
}

FVector FMatrix::TransformVector(const FVector& V) const
{
	// Treats V as (X, Y, Z, 0), so row 3 drops out. Scale still applies, so a unit direction may
	// come back with another length.
	return FVector(
		V.X * M[0][0] + V.Y * M[1][0] + V.Z * M[2][0],
		V.X * M[0][1] + V.Y * M[1][1] + V.Z * M[2][1],
		V.X * M[0][2] + V.Y * M[1][2] + V.Z * M[2][2]);
}

FVector FMatrix::InverseTransformPosition(const FVector& V) const
{
	// The whole inverse is recomputed on each call; for many points, take Inverse once and use
	// TransformPosition. With a singular matrix the point comes back unchanged.
	return Inverse().TransformPosition(V);
}

FVector FMatrix::InverseTransformVector(const FVector& V) const
{
	// Scale is undone too: under a uniform scale of 2, (2, 0, 0) becomes (1, 0, 0).
	return Inverse().TransformVector(V);
}

FMatrix FMatrix::GetTransposed() const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Col][Row];
		}
	}
	return Result;
}

float FMatrix::Determinant() const
{
	// Expands along the first column, with alternating signs on the four 3x3 minors.
	return M[0][0] * (M[1][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) + M[3][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]))
		- M[1][0] * (M[0][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]))
		+ M[2][0] * (M[0][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) - M[1][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]))
		- M[3][0] * (M[0][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]) - M[1][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]) + M[2][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]));
}

float FMatrix::RotDeterminant() const
{
	// Negative when the axes are mirrored, and zero when they are linearly dependent.
	return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1]) + M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
}

FMatrix FMatrix::Inverse() const
{
	// Cofactor expansion; the adjugate over the determinant.
	const float A[16] = {
		M[0][0], M[0][1], M[0][2], M[0][3],
		M[1][0], M[1][1], M[1][2], M[1][3],
		M[2][0], M[2][1], M[2][2], M[2][3],
		M[3][0], M[3][1], M[3][2], M[3][3],
	};
	// Holds the adjugate, the transposed cofactors, in the same row-by-row layout as A. The
	// entries are grouped by column: 0, 4, 8, 12 first, then 1, 5, 9, 13 and so on.
	float Inv[16];
	Inv[0] = A[5] * A[10] * A[15] - A[5] * A[11] * A[14] - A[9] * A[6] * A[15] + A[9] * A[7] * A[14] + A[13] * A[6] * A[11] - A[13] * A[7] * A[10];
	Inv[4] = -A[4] * A[10] * A[15] + A[4] * A[11] * A[14] + A[8] * A[6] * A[15] - A[8] * A[7] * A[14] - A[12] * A[6] * A[11] + A[12] * A[7] * A[10];
	Inv[8] = A[4] * A[9] * A[15] - A[4] * A[11] * A[13] - A[8] * A[5] * A[15] + A[8] * A[7] * A[13] + A[12] * A[5] * A[11] - A[12] * A[7] * A[9];
	Inv[12] = -A[4] * A[9] * A[14] + A[4] * A[10] * A[13] + A[8] * A[5] * A[14] - A[8] * A[6] * A[13] - A[12] * A[5] * A[10] + A[12] * A[6] * A[9];
	Inv[1] = -A[1] * A[10] * A[15] + A[1] * A[11] * A[14] + A[9] * A[2] * A[15] - A[9] * A[3] * A[14] - A[13] * A[2] * A[11] + A[13] * A[3] * A[10];
	Inv[5] = A[0] * A[10] * A[15] - A[0] * A[11] * A[14] - A[8] * A[2] * A[15] + A[8] * A[3] * A[14] + A[12] * A[2] * A[11] - A[12] * A[3] * A[10];
	Inv[9] = -A[0] * A[9] * A[15] + A[0] * A[11] * A[13] + A[8] * A[1] * A[15] - A[8] * A[3] * A[13] - A[12] * A[1] * A[11] + A[12] * A[3] * A[9];
	Inv[13] = A[0] * A[9] * A[14] - A[0] * A[10] * A[13] - A[8] * A[1] * A[14] + A[8] * A[2] * A[13] + A[12] * A[1] * A[10] - A[12] * A[2] * A[9];
	Inv[2] = A[1] * A[6] * A[15] - A[1] * A[7] * A[14] - A[5] * A[2] * A[15] + A[5] * A[3] * A[14] + A[13] * A[2] * A[7] - A[13] * A[3] * A[6];
	Inv[6] = -A[0] * A[6] * A[15] + A[0] * A[7] * A[14] + A[4] * A[2] * A[15] - A[4] * A[3] * A[14] - A[12] * A[2] * A[7] + A[12] * A[3] * A[6];
	Inv[10] = A[0] * A[5] * A[15] - A[0] * A[7] * A[13] - A[4] * A[1] * A[15] + A[4] * A[3] * A[13] + A[12] * A[1] * A[7] - A[12] * A[3] * A[5];
	Inv[14] = -A[0] * A[5] * A[14] + A[0] * A[6] * A[13] + A[4] * A[1] * A[14] - A[4] * A[2] * A[13] - A[12] * A[1] * A[6] + A[12] * A[2] * A[5];
	Inv[3] = -A[1] * A[6] * A[11] + A[1] * A[7] * A[10] + A[5] * A[2] * A[11] - A[5] * A[3] * A[10] - A[9] * A[2] * A[7] + A[9] * A[3] * A[6];
	Inv[7] = A[0] * A[6] * A[11] - A[0] * A[7] * A[10] - A[4] * A[2] * A[11] + A[4] * A[3] * A[10] + A[8] * A[2] * A[7] - A[8] * A[3] * A[6];
	Inv[11] = -A[0] * A[5] * A[11] + A[0] * A[7] * A[9] + A[4] * A[1] * A[11] - A[4] * A[3] * A[9] - A[8] * A[1] * A[7] + A[8] * A[3] * A[5];
	Inv[15] = A[0] * A[5] * A[10] - A[0] * A[6] * A[9] - A[4] * A[1] * A[10] + A[4] * A[2] * A[9] + A[8] * A[1] * A[6] - A[8] * A[2] * A[5];

	// Row 0 of A times column 0 of the adjugate is the determinant, so the cofactors above are
	// reused.
	const float Det = A[0] * Inv[0] + A[1] * Inv[4] + A[2] * Inv[8] + A[3] * Inv[12];
	// Only an exact zero or a non-finite value is refused. A uniform scale of 0.001 has a
	// determinant near 1e-9 and is still inverted.
	if (Det == 0.f || !FMath::IsFinite(Det))
	{
		// Callers get no failure signal; compare Determinant with 0 first if the difference
		// matters.
		return Identity;
	}

	const float InvDet = 1.f / Det;
	FMatrix Result(ForceInit);
	for (int32 Index = 0; Index < 16; ++Index)
	{
		// Unflattens the index: 6 goes to row 1, column 2.
		Result.M[Index / 4][Index % 4] = Inv[Index] * InvDet;
	}
	return Result;
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X:
		return FVector(M[0][0], M[0][1], M[0][2]);
	case EAxis::Y:
		return FVector(M[1][0], M[1][1], M[1][2]);
	case EAxis::Z:
		return FVector(M[2][0], M[2][1], M[2][2]);
	// Any value other than X, Y or Z yields the zero vector.
	default:
		return FVector::ZeroVector;
	}
}

void FMatrix::GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
{
	X = GetScaledAxis(EAxis::X);
	Y = GetScaledAxis(EAxis::Y);
	Z = GetScaledAxis(EAxis::Z);
}

FVector FMatrix::GetUnitAxis(EAxis::Type Axis) const
{
	return GetScaledAxis(Axis).GetSafeNormal();
}

void FMatrix::GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
{
	X = GetUnitAxis(EAxis::X);
	Y = GetUnitAxis(EAxis::Y);
	Z = GetUnitAxis(EAxis::Z);
}

void FMatrix::SetAxis(int32 i, const FVector& Axis)
{
	// Row 3 is refused here; the translation is set through SetOrigin.
	check(i >= 0 && i <= 2);
	M[i][0] = Axis.X;
	M[i][1] = Axis.Y;
	M[i][2] = Axis.Z;
}

void FMatrix::SetAxes(const FVector* Axis0, const FVector* Axis1, const FVector* Axis2, const FVector* Origin)
{
	// A null pointer leaves its row as it was, so any subset of rows can be replaced.
	if (Axis0)
	{
		SetAxis(0, *Axis0);
	}
	if (Axis1)
	{
		SetAxis(1, *Axis1);
	}
	if (Axis2)
	{
		SetAxis(2, *Axis2);
	}
	if (Origin)
	{
		SetOrigin(*Origin);
	}
}

void FMatrix::SetOrigin(const FVector& NewOrigin)
{
	M[3][0] = NewOrigin.X;
	M[3][1] = NewOrigin.Y;
	M[3][2] = NewOrigin.Z;
}

FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
	// Adding to row 3 equals multiplying by a translation matrix on the right, provided the fourth
	// column is (0, 0, 0, 1).
	FMatrix Result = *this;
	Result.M[3][0] += Translation.X;
	Result.M[3][1] += Translation.Y;
	Result.M[3][2] += Translation.Z;
	return Result;
}

FVector FMatrix::GetScaleVector(float Tolerance) const
{
	float Scale[3];
	for (int32 i = 0; i < 3; ++i)
	{
		const float SquareSum = M[i][0] * M[i][0] + M[i][1] * M[i][1] + M[i][2] * M[i][2];
		// Tolerance is compared with the squared length, so 0.0001 corresponds to a length of
		// 0.01. Results are never negative, so a mirrored axis reads as positive scale.
		Scale[i] = SquareSum > Tolerance ? FMath::Sqrt(SquareSum) : 0.f;
	}
	return FVector(Scale[0], Scale[1], Scale[2]);
}

void FMatrix::RemoveScaling(float Tolerance)
{
	for (int32 i = 0; i < 3; ++i)
	{
		const float SquareSum = M[i][0] * M[i][0] + M[i][1] * M[i][1] + M[i][2] * M[i][2];
		// Rows too short to normalise are multiplied by 1 and stay as they are, whereas
		// GetScaleVector reports 0 for them.
		const float Scale = SquareSum > Tolerance ? FMath::InvSqrt(SquareSum) : 1.f;
		M[i][0] *= Scale;
		M[i][1] *= Scale;
		M[i][2] *= Scale;
	}
}

FMatrix FMatrix::GetMatrixWithoutScale(float Tolerance) const
{
	FMatrix Result = *this;
	Result.RemoveScaling(Tolerance);
	return Result;
}

FMatrix FMatrix::ApplyScale(float Scale) const
{
	FMatrix Result = *this;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		// Stops before the fourth column. Row 3 is included, so the translation grows with the
		// axes.
		for (int32 Col = 0; Col < 3; ++Col)
		{
			Result.M[Row][Col] *= Scale;
		}
	}
	return Result;
}

FMatrix FMatrix::RemoveTranslation() const
{
	FMatrix Result = *this;
	Result.M[3][0] = 0.f;
	Result.M[3][1] = 0.f;
	Result.M[3][2] = 0.f;
	return Result;
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const float RadToDeg = 180.f / PI;

	// Pitch is the X axis's rise over its horizontal length and yaw its heading, so (1, 1, 0)
	// gives pitch 0 and yaw 45. Atan2 depends only on ratios, so the axis need not be normalised.
	// Roll stays 0 for now because the reference frame below must hold pitch and yaw alone.
	FRotator Rotator(
		FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * RadToDeg,
		FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg,
		0.f);

	// Roll is how far the Y axis has turned toward the Z axis of the unrolled frame.
	const FMatrix Unrolled = FRotationMatrix(Rotator);
	const FVector SYAxis = Unrolled.GetScaledAxis(EAxis::Y);
	const FVector SZAxis = Unrolled.GetScaledAxis(EAxis::Z);
	Rotator.Roll = FMath::Atan2(YAxis | SZAxis, YAxis | SYAxis) * RadToDeg;
	return Rotator;
}

FQuat FMatrix::ToQuat() const
{
	return FQuat(*this);
}

bool FMatrix::ContainsNaN() const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			// Infinities count as well as NaN, since the test is for finite values.
			if (!FMath::IsFinite(M[Row][Col]))
			{
				return true;
			}
		}
	}
	return false;
}

FString FMatrix::ToString() const
{
	FString Result;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		// Each group ends with a space, so the returned string has a trailing one.
		Result += FString::Printf(TEXT("[%g %g %g %g] "), M[Row][0], M[Row][1], M[Row][2], M[Row][3]);
	}
	return Result;
}
