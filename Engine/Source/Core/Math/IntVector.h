#pragma once

// Three integers: grid cells and integer positions.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"

struct FIntVector
{
	int32 X;
	int32 Y;
	int32 Z;

	/** (0, 0, 0). */
	static const FIntVector ZeroValue;
	/** (INDEX_NONE, INDEX_NONE, INDEX_NONE): no vector. */
	static const FIntVector NoneValue;

	/** (0, 0, 0). */
	constexpr FIntVector() : X(0), Y(0), Z(0) {}
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ) : X(InX), Y(InY), Z(InZ) {}
	/** All three components set to InValue. */
	explicit constexpr FIntVector(int32 InValue) : X(InValue), Y(InValue), Z(InValue) {}
	/** (0, 0, 0). */
	explicit constexpr FIntVector(EForceInit) : X(0), Y(0), Z(0) {}
	/** A float vector truncated toward zero. */
	explicit FIntVector(const FVector& InVector);

	FIntVector operator+(const FIntVector& Other) const { return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	FIntVector operator-(const FIntVector& Other) const { return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
	/** Integer division of each component. */
	FIntVector operator/(int32 Divisor) const { return FIntVector(X / Divisor, Y / Divisor, Z / Divisor); }
	FIntVector& operator+=(const FIntVector& Other) { X += Other.X; Y += Other.Y; Z += Other.Z; return *this; }
	FIntVector& operator-=(const FIntVector& Other) { X -= Other.X; Y -= Other.Y; Z -= Other.Z; return *this; }
	FIntVector& operator*=(int32 Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	bool operator!=(const FIntVector& Other) const { return !(*this == Other); }
	/** Component by index 0, 1 or 2. */
	int32& operator[](int32 Index);
	int32 operator[](int32 Index) const;

	/** The largest component. */
	int32 GetMax() const;
	/** The smallest component. */
	int32 GetMin() const;
	/** Length, truncated. */
	int32 Size() const;
	bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }

	/** "X=%d Y=%d Z=%d". */
	FString ToString() const;
};

uint32 GetTypeHash(const FIntVector& Vector);
