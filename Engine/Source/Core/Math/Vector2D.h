#pragma once

// A two-component float vector: screen positions, ranges for the mapping helpers, 2D input axes.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

struct FVector2D
{
	float X;
	float Y;

	/** (0, 0). */
	static const FVector2D ZeroVector;
	/** (1, 1). */
	static const FVector2D UnitVector;

	// Construction
	/** Zero vector. */
	constexpr FVector2D() : X(0.f), Y(0.f) {}
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
	/** Zero vector. */
	explicit constexpr FVector2D(EForceInit) : X(0.f), Y(0.f) {}
	/** X and Y of a 3D vector. */
	explicit FVector2D(const FVector& V);
	/** An integer point as floats. */
	explicit FVector2D(const FIntPoint& InPos);

	// Arithmetic
	FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	/** Component-wise product. */
	FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	/** Component-wise quotient. */
	FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FVector2D operator/(float Scale) const
	{
		const float RScale = 1.f / Scale;
		return FVector2D(X * RScale, Y * RScale);
	}
	FVector2D operator+(float A) const { return FVector2D(X + A, Y + A); }
	FVector2D operator-(float A) const { return FVector2D(X - A, Y - A); }
	FVector2D operator-() const { return FVector2D(-X, -Y); }
	FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
	FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
	FVector2D& operator*=(const FVector2D& V) { X *= V.X; Y *= V.Y; return *this; }
	FVector2D& operator/=(const FVector2D& V) { X /= V.X; Y /= V.Y; return *this; }
	FVector2D& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }
	FVector2D& operator/=(float V)
	{
		const float RV = 1.f / V;
		X *= RV;
		Y *= RV;
		return *this;
	}
	/** Dot product. */
	float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	/** The z of the 3D cross product. */
	float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
	/** Exact comparison. */
	bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }
	/** Component by index 0 or 1. */
	float& operator[](int32 Index);
	float operator[](int32 Index) const;

	// Static helpers
	static float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	static float DistSquared(const FVector2D& A, const FVector2D& B) { return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y); }
	static float Distance(const FVector2D& A, const FVector2D& B) { return FMath::Sqrt(DistSquared(A, B)); }

	// Length and direction
	float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	float SizeSquared() const { return X * X + Y * Y; }
	/** Unit vector in this direction, or zero when the squared length is at or below Tolerance. */
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	/** Normalises in place when the squared length is above Tolerance, otherwise sets zero. */
	void Normalize(float Tolerance = SMALL_NUMBER);
	/** This vector turned by AngleDeg degrees (X toward Y). */
	FVector2D GetRotated(float AngleDeg) const;
	/** Each component within Tolerance of zero. */
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	bool IsZero() const { return X == 0.f && Y == 0.f; }
	/** Each component within Tolerance of V's. */
	bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance; }

	// Components
	float GetMax() const { return FMath::Max(X, Y); }
	float GetMin() const { return FMath::Min(X, Y); }
	float GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	/** Each component clamped to [MinAxisVal, MaxAxisVal]. */
	FVector2D ClampAxes(float MinAxisVal, float MaxAxisVal) const { return FVector2D(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal)); }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

	/** "X=%3.3f Y=%3.3f". */
	FString ToString() const;
};

inline FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }

uint32 GetTypeHash(const FVector2D& V);
