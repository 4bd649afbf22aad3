/*
 * Implements conversion from a float vector, index access, extremes, length, text and hashing for
 * the three-component integer vector.
 */
#include "Math/IntVector.h"

#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

constinit const FIntVector FIntVector::ZeroValue(0, 0, 0);
constinit const FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);

// Truncation drops the fraction on both sides of zero: 1.7 becomes 1 and -1.7 becomes -1, not -2.
FIntVector::FIntVector(const FVector& InVector)
	: X(FMath::TruncToInt(InVector.X))
	, Y(FMath::TruncToInt(InVector.Y))
	, Z(FMath::TruncToInt(InVector.Z))
{
}

int32& FIntVector::operator[](int32 Index)
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

int32 FIntVector::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

int32 FIntVector::GetMax() const
{
	return FMath::Max(FMath::Max(X, Y), Z);
}

int32 FIntVector::GetMin() const
{
	return FMath::Min(FMath::Min(X, Y), Z);
}

int32 FIntVector::Size() const
{
	// Squares are summed in 64 bits because int32 overflows once a component passes 46340.
	const int64 X64 = X;
	const int64 Y64 = Y;
	const int64 Z64 = Z;
	return static_cast<int32>(FMath::Sqrt(static_cast<float>(X64 * X64 + Y64 * Y64 + Z64 * Z64)));
}

FString FIntVector::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z);
}

uint32 GetTypeHash(const FIntVector& Vector)
{
	// Folds in X, Y, then Z, the same components operator== compares.
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}
