/*
 * Implements the out-of-line part of a three-float vector: shared constants, conversions, plane
 * and projection helpers, normalisation, angles, clamping and hashing. Apart from Normalize,
 * SetComponentForAxis and writes through the mutable index operator, the methods leave the vector
 * alone and return a new value. Plane, mirror and axis functions use the given normal or axis as
 * it stands, so callers must pass unit length. The normalising functions differ in how they treat
 * very short input, which decides which one suits a caller.
 */
#include "Math/Vector.h"

#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// constinit makes the compiler reject anything but constant initialisation, so static initialisers
// in other files can read these whatever order they run in.
constinit const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
constinit const FVector FVector::OneVector(1.f, 1.f, 1.f);
constinit const FVector FVector::UpVector(0.f, 0.f, 1.f);
constinit const FVector FVector::DownVector(0.f, 0.f, -1.f);
constinit const FVector FVector::ForwardVector(1.f, 0.f, 0.f);
constinit const FVector FVector::BackwardVector(-1.f, 0.f, 0.f);
constinit const FVector FVector::RightVector(0.f, 1.f, 0.f);
constinit const FVector FVector::LeftVector(0.f, -1.f, 0.f);

FVector::FVector(const FLinearColor& InColor)
	: X(InColor.R)
	, Y(InColor.G)
	, Z(InColor.B)
{
}

FVector::FVector(const FIntVector& InVector)
	: X(static_cast<float>(InVector.X))
	, Y(static_cast<float>(InVector.Y))
	, Z(static_cast<float>(InVector.Z))
{
}

FVector::FVector(const FIntPoint& InPoint)
	: X(static_cast<float>(InPoint.X))
	, Y(static_cast<float>(InPoint.Y))
	, Z(0.f)
{
}

float& FVector::operator[](int32 Index)
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

float FVector::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

FVector FVector::PointPlaneProject(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal)
{
	// Point (1, 2, 5) with the base at the origin and normal (0, 0, 1) has distance 5 and lands on
	// (1, 2, 0). The normal enters twice, so one of length 2 would move the point four times as
	// far.
	return Point - PointPlaneDist(Point, PlaneBase, PlaneNormal) * PlaneNormal;
}

FVector FVector::VectorPlaneProject(const FVector& V, const FVector& PlaneNormal)
{
	return V - V.ProjectOnToNormal(PlaneNormal);
}

float FVector::PointPlaneDist(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal)
{
	// Positive on the side the normal points to, negative behind it.
	return (Point - PlaneBase) | PlaneNormal;
}

bool FVector::Parallel(const FVector& Normal1, const FVector& Normal2, float ParallelCosineThreshold)
{
	// Abs lets opposite normals count as parallel; the default threshold allows about one degree
	// between them.
	return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold;
}

bool FVector::Orthogonal(const FVector& Normal1, const FVector& Normal2, float OrthogonalCosineThreshold)
{
	return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold;
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
	// Tolerance is compared with the squared length, so the default 1e-8 zeroes vectors shorter
	// than about 1e-4.
	const float SquareSum = X * X + Y * Y + Z * Z;
	if (SquareSum == 1.f)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, Z * Scale);
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
	const float SquareSum = X * X + Y * Y;
	if (SquareSum == 1.f)
	{
		// X and Y are already unit length here, so only a non-zero Z has to be dropped.
		return Z == 0.f ? *this : FVector(X, Y, 0.f);
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, 0.f);
}

FVector FVector::GetUnsafeNormal() const
{
	const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
	return FVector(X * Scale, Y * Scale, Z * Scale);
}

bool FVector::Normalize(float Tolerance)
{
	const float SquareSum = X * X + Y * Y + Z * Z;
	// On failure the vector keeps its old value rather than becoming zero, so callers that need a
	// unit vector must test the result.
	if (SquareSum > Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return true;
	}
	return false;
}

bool FVector::IsNormalized() const
{
	return FMath::Abs(1.f - SizeSquared()) < THRESH_VECTOR_NORMALIZED;
}

void FVector::ToDirectionAndLength(FVector& OutDir, float& OutLength) const
{
	OutLength = Size();
	// This tests the length itself, not its square: a vector of length 1e-6 still gets a direction
	// here, while GetSafeNormal with its default tolerance returns zero.
	if (OutLength > SMALL_NUMBER)
	{
		const float OneOverLength = 1.f / OutLength;
		OutDir = FVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
	}
	else
	{
		OutDir = ZeroVector;
	}
}

FRotator FVector::Rotation() const
{
	// A direction says nothing about roll, so it stays 0. Straight up, (0, 0, 5), gives pitch 90
	// and yaw 0.
	const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
	const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)));
	return FRotator(Pitch, Yaw, 0.f);
}

FRotator FVector::ToOrientationRotator() const
{
	return Rotation();
}

FQuat FVector::ToOrientationQuat() const
{
	return Rotation().Quaternion();
}

FVector FVector::RotateAngleAxis(float AngleDeg, const FVector& Axis) const
{
	float S, C;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));

	const float XX = Axis.X * Axis.X;
	const float YY = Axis.Y * Axis.Y;
	const float ZZ = Axis.Z * Axis.Z;
	const float XY = Axis.X * Axis.Y;
	const float YZ = Axis.Y * Axis.Z;
	const float ZX = Axis.Z * Axis.X;
	const float XS = Axis.X * S;
	const float YS = Axis.Y * S;
	const float ZS = Axis.Z * S;
	const float OMC = 1.f - C;

	// Product of the axis-angle rotation matrix and this vector. Turning (1, 0, 0) by 90 degrees
	// about (0, 0, 1) has S = 1 and C = 0, giving (0, 1, 0) up to rounding.
	return FVector(
		(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
		(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
		(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
}

float FVector::HeadingAngle() const
{
	const FVector PlaneDir = FVector(X, Y, 0.f).GetSafeNormal();
	// Acos covers only [0, PI], so the sign of Y picks the half: (0, -1, 0) gives PI / 2, then -PI
	// / 2. With no XY part, PlaneDir is zero and the result is PI / 2.
	float Angle = FMath::Acos(PlaneDir.X);
	if (PlaneDir.Y < 0.0f)
	{
		Angle *= -1.0f;
	}
	return Angle;
}

float FVector::CosineAngle2D(FVector B) const
{
	// Both operands are flattened as copies; B is taken by value for that reason. An XY part too
	// short to normalise stays as it is, which makes the result close to 0.
	FVector A(*this);
	A.Z = 0.0f;
	B.Z = 0.0f;
	A.Normalize();
	B.Normalize();
	return A | B;
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
	// Also catches negative limits, which would look positive once squared below.
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return ZeroVector;
	}
	const float VSq = SizeSquared();
	// Comparing squares avoids the root unless shortening is needed. (3, 4, 0) with MaxSize 2.5
	// compares 25 with 6.25 and scales by 0.5 to (1.5, 2, 0).
	if (VSq > FMath::Square(MaxSize))
	{
		const float Scale = MaxSize * FMath::InvSqrt(VSq);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}
	return *this;
}

FVector FVector::GetClampedToSize(float Min, float Max) const
{
	float VecSize = Size();
	// The direction is taken before VecSize is clamped. A near-zero vector has none, so it returns
	// zero even when Min is positive.
	const FVector VecDir = (VecSize > SMALL_NUMBER) ? (*this / VecSize) : ZeroVector;
	VecSize = FMath::Clamp(VecSize, Min, Max);
	return VecDir * VecSize;
}

FVector FVector::GetClampedToMaxSize2D(float MaxSize) const
{
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return FVector(0.f, 0.f, Z);
	}
	const float VSq2D = SizeSquared2D();
	if (VSq2D > FMath::Square(MaxSize))
	{
		const float Scale = MaxSize * FMath::InvSqrt(VSq2D);
		return FVector(X * Scale, Y * Scale, Z);
	}
	return *this;
}

FVector FVector::BoundToCube(float Radius) const
{
	return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
}

FVector FVector::GetSignVector() const
{
	return FVector(FMath::FloatSelect(X, 1.f, -1.f), FMath::FloatSelect(Y, 1.f, -1.f), FMath::FloatSelect(Z, 1.f, -1.f));
}

FVector FVector::Reciprocal() const
{
	return FVector(X != 0.f ? 1.f / X : BIG_NUMBER, Y != 0.f ? 1.f / Y : BIG_NUMBER, Z != 0.f ? 1.f / Z : BIG_NUMBER);
}

float FVector::GetComponentForAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::Y:
		return Y;
	case EAxis::Z:
		return Z;
	// Covers X as well as None.
	default:
		return X;
	}
}

void FVector::SetComponentForAxis(EAxis::Type Axis, float Component)
{
	switch (Axis)
	{
	case EAxis::X:
		X = Component;
		break;
	case EAxis::Y:
		Y = Component;
		break;
	case EAxis::Z:
		Z = Component;
		break;
	default:
		break;
	}
}

FVector FVector::ProjectOnTo(const FVector& A) const
{
	// Dividing by the squared length of A makes its scale cancel out: (3, 4, 0) onto (2, 0, 0) is
	// 6 / 4 times A, or (3, 0, 0). A must not be zero, as 0 / 0 gives NaN.
	return A * ((*this | A) / (A | A));
}

FVector FVector::ProjectOnToNormal(const FVector& Normal) const
{
	return Normal * (*this | Normal);
}

FVector FVector::MirrorByVector(const FVector& MirrorNormal) const
{
	// Removing the normal component once reaches the plane, and twice reaches the far side: (1, 0,
	// -1) with normal (0, 0, 1) becomes (1, 0, 1).
	return *this - MirrorNormal * (2.f * (*this | MirrorNormal));
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

uint32 GetTypeHash(const FVector& V)
{
	// +0 and -0 compare equal, so they must hash alike.
	return HashCombine(HashCombine(GetTypeHash(V.X + 0.f), GetTypeHash(V.Y + 0.f)), GetTypeHash(V.Z + 0.f));
}
