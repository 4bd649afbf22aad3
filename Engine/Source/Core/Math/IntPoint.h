/*
 * Declares a two-component int32 value type whose arithmetic is inline and component-wise, while
 * indexing, length, text and hashing are implemented in the .cpp.
 */
#pragma once

// A pair of integers: grid cells, pixel positions, sizes.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"

struct FIntPoint
{
	int32 X;
	int32 Y;

	/** (0, 0). */
	static const FIntPoint ZeroValue;
	/** (INDEX_NONE, INDEX_NONE): no point. */
	static const FIntPoint NoneValue;

	/** (0, 0). */
	constexpr FIntPoint() : X(0), Y(0) {}
	// Being constexpr, this lets ZeroValue and NoneValue be constant-initialised.
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	/** (0, 0). */
	explicit constexpr FIntPoint(EForceInit) : X(0), Y(0) {}

	FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	/** Integer division of each component. */
	FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	FIntPoint& operator+=(const FIntPoint& Other) { X += Other.X; Y += Other.Y; return *this; }
	FIntPoint& operator-=(const FIntPoint& Other) { X -= Other.X; Y -= Other.Y; return *this; }
	FIntPoint& operator*=(int32 Scale) { X *= Scale; Y *= Scale; return *this; }
	bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
	/** Component by index 0 or 1. */
	int32& operator[](int32 Index);
	// Returns a copy, so a const point can be read by index but not changed.
	int32 operator[](int32 Index) const;

	/** The larger component. */
	int32 GetMax() const { return X > Y ? X : Y; }
	/** The smaller component. */
	int32 GetMin() const { return X < Y ? X : Y; }
	/** Length, truncated. */
	int32 Size() const;
	// Computed in int32, so the sum must stay within 2147483647; with Y at 0, X can reach 46340.
	int32 SizeSquared() const { return X * X + Y * Y; }

	/** "X=%d Y=%d". */
	FString ToString() const;
};

// A free function next to the type, so unqualified calls find it by argument-dependent lookup.
uint32 GetTypeHash(const FIntPoint& Point);
