/*
 * Implements index access, length, text and hashing for the two-component integer point, and
 * defines its shared constants.
 */
#include "Math/IntPoint.h"

#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

constinit const FIntPoint FIntPoint::ZeroValue(0, 0);
constinit const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

int32& FIntPoint::operator[](int32 Index)
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

int32 FIntPoint::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

int32 FIntPoint::Size() const
{
	// The squares need 64 bits: 50000 squared is 2.5 billion, beyond int32.
	const int64 X64 = X;
	const int64 Y64 = Y;
	return static_cast<int32>(FMath::Sqrt(static_cast<float>(X64 * X64 + Y64 * Y64)));
}

FString FIntPoint::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
}

uint32 GetTypeHash(const FIntPoint& Point)
{
	// Combines the same two components that operator== compares.
	return HashCombine(GetTypeHash(Point.X), GetTypeHash(Point.Y));
}
