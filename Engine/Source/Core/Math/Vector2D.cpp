/*
 * Implements the larger operations of a two-float vector: conversions, checked indexing,
 * normalisation, rotation, text and hashing. GetSafeNormal and Normalize follow one rule, one
 * returning the result and the other writing it in place.
 */
#include "Math/Vector2D.h"

#include "Math/IntPoint.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

// Constant initialisation sets these before any dynamic initialiser runs, so other static objects
// can read them.
constinit const FVector2D FVector2D::ZeroVector(0.f, 0.f);
constinit const FVector2D FVector2D::UnitVector(1.f, 1.f);

FVector2D::FVector2D(const FVector& V)
	: X(V.X)
	, Y(V.Y)
{
}

FVector2D::FVector2D(const FIntPoint& InPos)
	: X(static_cast<float>(InPos.X))
	, Y(static_cast<float>(InPos.Y))
{
}

float& FVector2D::operator[](int32 Index)
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

float FVector2D::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

FVector2D FVector2D::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = X * X + Y * Y;
	// Tolerance is compared with the squared length. (3, 4) gives 25, a scale of 0.2 and the
	// result (0.6, 0.8); a NaN sum fails the test and yields zero.
	if (SquareSum > Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector2D(X * Scale, Y * Scale);
	}
	return FVector2D(0.f, 0.f);
}

void FVector2D::Normalize(float Tolerance)
{
	const float SquareSum = X * X + Y * Y;
	if (SquareSum > Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		return;
	}
	X = 0.f;
	Y = 0.f;
}

FVector2D FVector2D::GetRotated(float AngleDeg) const
{
	float S, C;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
	// At 90 degrees S is 1 and C about 0, so (1, 0) becomes about (0, 1).
	return FVector2D(C * X - S * Y, S * X + C * Y);
}

FString FVector2D::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}

uint32 GetTypeHash(const FVector2D& V)
{
	// +0 and -0 compare equal, so they must hash alike.
	return HashCombine(GetTypeHash(V.X + 0.f), GetTypeHash(V.Y + 0.f));
}
