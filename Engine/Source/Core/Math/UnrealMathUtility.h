#pragma once

// FMath and the math constants. Everything is single precision; functions that take vectors, rotators or quaternions
// are declared here and defined next to the other FMath bodies, so this header needs only forward declarations.

#include "HAL/Platform.h"
#include "Math/MathFwd.h"

#include <cmath>
#include <type_traits>

// Constants
inline constexpr float PI = 3.1415926535897932f;
inline constexpr float HALF_PI = 1.57079632679f;
inline constexpr float TWO_PI = 6.28318530717959f;
inline constexpr float INV_PI = 0.31830988618f;
inline constexpr float SMALL_NUMBER = 1.e-8f;
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr float BIG_NUMBER = 3.4e+38f;
inline constexpr float EULERS_NUMBER = 2.71828182845904523536f;
inline constexpr float MAX_FLT = 3.402823466e+38f;
inline constexpr float DELTA = 0.00001f;
inline constexpr float FLOAT_NORMAL_THRESH = 0.0001f;
inline constexpr float HALF_WORLD_MAX = 1048576.0f;
inline constexpr float HALF_WORLD_MAX1 = HALF_WORLD_MAX - 1.0f;
inline constexpr float WORLD_MAX = 2097152.0f;

// Geometric thresholds
inline constexpr float THRESH_POINT_ON_PLANE = 0.10f;
inline constexpr float THRESH_POINT_ON_SIDE = 0.20f;
inline constexpr float THRESH_POINTS_ARE_SAME = 0.00002f;
inline constexpr float THRESH_POINTS_ARE_NEAR = 0.015f;
inline constexpr float THRESH_NORMALS_ARE_SAME = 0.00002f;
inline constexpr float THRESH_UVS_ARE_SAME = 0.0009765625f;
inline constexpr float THRESH_VECTORS_ARE_NEAR = 0.0004f;
inline constexpr float THRESH_SPLIT_POLY_WITH_PLANE = 0.25f;
inline constexpr float THRESH_SPLIT_POLY_PRECISELY = 0.01f;
inline constexpr float THRESH_ZERO_NORM_SQUARED = 0.0001f;
inline constexpr float THRESH_NORMALS_ARE_PARALLEL = 0.999845f;
inline constexpr float THRESH_NORMALS_ARE_ORTHOGONAL = 0.017455f;
inline constexpr float THRESH_VECTOR_NORMALIZED = 0.01f;
inline constexpr float THRESH_QUAT_NORMALIZED = 0.01f;

/** Animation weights at or below this count as zero when blending transforms. */
inline constexpr float ZERO_ANIMWEIGHT_THRESH = 0.00001f;

struct FMath
{
	// Basic templates
	/** Absolute value. */
	template <class T>
	static constexpr T Abs(const T A) { return (A >= (T)0) ? A : -A; }
	/** -1, 0 or 1 by the sign of A. */
	template <class T>
	static constexpr T Sign(const T A) { return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0); }
	/** The greater of two values. */
	template <class T>
	static constexpr T Max(const T A, const T B) { return (A >= B) ? A : B; }
	/** The lesser of two values. */
	template <class T>
	static constexpr T Min(const T A, const T B) { return (A <= B) ? A : B; }
	/** The greatest of three values. */
	template <class T>
	static constexpr T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	/** The least of three values. */
	template <class T>
	static constexpr T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	/** A * A. */
	template <class T>
	static constexpr T Square(const T A) { return A * A; }
	/** X below Min gives Min, X below Max gives X, anything else Max. */
	template <class T>
	static constexpr T Clamp(const T X, const T Min, const T Max) { return X < Min ? Min : X < Max ? X : Max; }
	/** Min <= TestValue < Max. */
	template <class T, class U>
	static constexpr bool IsWithin(const T& TestValue, const U& MinValue, const U& MaxValue) { return TestValue >= MinValue && TestValue < MaxValue; }
	/** Min <= TestValue <= Max. */
	template <class T, class U>
	static constexpr bool IsWithinInclusive(const T& TestValue, const U& MinValue, const U& MaxValue) { return TestValue >= MinValue && TestValue <= MaxValue; }
	/** Picks ValueGEZero when Comparand >= 0, else ValueLTZero. */
	static constexpr float FloatSelect(float Comparand, float ValueGEZero, float ValueLTZero) { return Comparand >= 0.f ? ValueGEZero : ValueLTZero; }

	/** A + Alpha * (B - A); rotators take the shortest way and quaternions slerp. */
	template <class T, class U>
	static T Lerp(const T& A, const T& B, const U& Alpha)
	{
		if constexpr (std::is_same_v<T, FRotator>)
		{
			return LerpRotator(A, B, static_cast<float>(Alpha));
		}
		else if constexpr (std::is_same_v<T, FQuat>)
		{
			return LerpQuat(A, B, static_cast<float>(Alpha));
		}
		else
		{
			return (T)(A + Alpha * (B - A));
		}
	}
	/** Rotator lerp along the shortest way per axis. */
	static FRotator LerpRotator(const FRotator& A, const FRotator& B, float Alpha);
	/** Quaternion lerp as a normalised slerp. */
	static FQuat LerpQuat(const FQuat& A, const FQuat& B, float Alpha);

	// Rounding
	/** Rounds toward zero. */
	static int32 TruncToInt(float F) { return static_cast<int32>(F); }
	static float TruncToFloat(float F) { return truncf(F); }
	/** Rounds toward negative infinity. */
	static int32 FloorToInt(float F) { return static_cast<int32>(floorf(F)); }
	static float FloorToFloat(float F) { return floorf(F); }
	/** Rounds toward positive infinity. */
	static int32 CeilToInt(float F) { return static_cast<int32>(ceilf(F)); }
	static float CeilToFloat(float F) { return ceilf(F); }
	/** floor(F + 0.5): halves round up, also for negative values. */
	static int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	/** Value minus its truncation: keeps the sign of Value. */
	static float Fractional(float Value) { return Value - TruncToFloat(Value); }
	/** Value minus its floor: always in [0, 1). */
	static float Frac(float Value) { return Value - FloorToFloat(Value); }
	/** Remainder of X / Y with the sign of X; a divisor of magnitude 1e-8 or less gives 0 and a warning. */
	static float Fmod(float X, float Y);

	// Elementary functions
	static float Sin(float Value) { return sinf(Value); }
	static float Cos(float Value) { return cosf(Value); }
	static float Tan(float Value) { return tanf(Value); }
	/** Arc sine of Value clamped to [-1, 1]. */
	static float Asin(float Value) { return asinf(Value < -1.f ? -1.f : Value < 1.f ? Value : 1.f); }
	/** Arc cosine of Value clamped to [-1, 1]. */
	static float Acos(float Value) { return acosf(Value < -1.f ? -1.f : Value < 1.f ? Value : 1.f); }
	static float Atan(float Value) { return atanf(Value); }
	static float Atan2(float Y, float X) { return atan2f(Y, X); }
	static float Sqrt(float Value) { return sqrtf(Value); }
	/** Exact 1 / sqrt(F). */
	static float InvSqrt(float F) { return 1.0f / sqrtf(F); }
	/** Same as InvSqrt; kept for callers written against the estimate. */
	static float InvSqrtEst(float F) { return InvSqrt(F); }
	static float Pow(float A, float B) { return powf(A, B); }
	static float Exp(float Value) { return expf(Value); }
	static float Exp2(float Value) { return exp2f(Value); }
	static float Loge(float Value) { return logf(Value); }
	static float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static float Log2(float Value) { return log2f(Value); }
	/** Sine and cosine of one angle in radians. */
	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = sinf(Value);
		*ScalarCos = cosf(Value);
	}

	// Classification and comparison
	static bool IsNaN(float A) { return std::isnan(A); }
	static bool IsFinite(float A) { return std::isfinite(A); }
	static bool IsNegativeFloat(float A) { return A < 0.0f; }
	/** |A - B| <= ErrorTolerance. */
	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER) { return Abs<float>(A - B) <= ErrorTolerance; }
	/** |Value| <= ErrorTolerance. */
	static bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER) { return Abs<float>(Value) <= ErrorTolerance; }
	/** True for zero and every power of two. */
	template <typename T>
	static constexpr bool IsPowerOfTwo(T Value) { return ((Value & (Value - 1)) == (T)0); }

	// Integer helpers
	/** Dividend / Divisor rounded up, for positive operands. */
	template <class T>
	static constexpr T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	/** Dividend / Divisor rounded down, for positive operands. */
	template <class T>
	static constexpr T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }
	/** Location snapped to the nearest multiple of Grid; a zero grid leaves it as it is. */
	static float GridSnap(float Location, float Grid);

	// Angles
	/** Radians to degrees for floats and vectors. */
	template <class T>
	static auto RadiansToDegrees(const T& RadVal) -> decltype(RadVal * (180.f / PI)) { return RadVal * (180.f / PI); }
	/** Degrees to radians for floats and vectors. */
	template <class T>
	static auto DegreesToRadians(const T& DegVal) -> decltype(DegVal * (PI / 180.f)) { return DegVal * (PI / 180.f); }
	/** Angle in degrees brought into [-180, 180]. */
	static float UnwindDegrees(float A);
	/** Angle in radians brought into [-PI, PI]. */
	static float UnwindRadians(float A);
	/** AngleDegrees clamped into the arc from MinAngleDegrees to MaxAngleDegrees (nearest end), in (-180, 180]. */
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);
	/** Shortest signed turn in degrees from A1 to A2, for inputs within one turn of each other. */
	static float FindDeltaAngleDegrees(float A1, float A2);
	/** Shortest signed turn in radians from A1 to A2, for inputs within one turn of each other. */
	static float FindDeltaAngleRadians(float A1, float A2);
	/** Same as FindDeltaAngleRadians. */
	static float FindDeltaAngle(float A1, float A2) { return FindDeltaAngleRadians(A1, A2); }
	/** Turns Current toward Desired (degrees) the shorter way by at most |DeltaRate|; result in [0, 360). */
	static float FixedTurn(float InCurrent, float InDesired, float DeltaRate);

	// Ranges
	/** Where Value lies between MinValue (0) and MaxValue (1); an empty range gives 1 at or past MaxValue, else 0. */
	static float GetRangePct(float MinValue, float MaxValue, float Value);
	static float GetRangePct(const FVector2D& Range, float Value);
	/** The value at Pct along Range. */
	static float GetRangeValue(const FVector2D& Range, float Pct);
	/** Value mapped from InputRange onto OutputRange, limited to OutputRange. */
	static float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);
	/** Value mapped from InputRange onto OutputRange, extrapolating outside it. */
	static float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);

	// Easing
	/** 0 below A, 1 at or above B, a smooth cubic between. */
	static float SmoothStep(float A, float B, float X);
	/** Hermite curve through P0 and P1 with tangents T0 and T1. */
	template <class T, class U>
	static T CubicInterp(const T& P0, const T& T0, const T& P1, const T& T1, const U& A)
	{
		const float A2 = A * A;
		const float A3 = A2 * A;
		return (T)(((2 * A3) - (3 * A2) + 1) * P0) + ((A3 - (2 * A2) + A) * T0) + ((A3 - A2) * T1) + (((-2 * A3) + (3 * A2)) * P1);
	}
	/** Interpolation that starts slowly: Alpha raised to Exp. */
	template <class T>
	static T InterpEaseIn(const T& A, const T& B, float Alpha, float Exp) { return Lerp<T>(A, B, Pow(Alpha, Exp)); }
	/** Interpolation that ends slowly. */
	template <class T>
	static T InterpEaseOut(const T& A, const T& B, float Alpha, float Exp) { return Lerp<T>(A, B, 1.f - Pow(1.f - Alpha, Exp)); }
	/** Slow start and slow end, joined at the half way point. */
	template <class T>
	static T InterpEaseInOut(const T& A, const T& B, float Alpha, float Exp)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpEaseIn(0.f, 1.f, Alpha * 2.f, Exp) * 0.5f : InterpEaseOut(0.f, 1.f, Alpha * 2.f - 1.f, Exp) * 0.5f + 0.5f);
	}
	/** Interpolation in Steps discrete steps. */
	template <class T>
	static T InterpStep(const T& A, const T& B, float Alpha, int32 Steps)
	{
		if (Steps <= 1 || Alpha <= 0)
		{
			return A;
		}
		if (Alpha >= 1)
		{
			return B;
		}
		const float StepsAsFloat = static_cast<float>(Steps);
		const float NumIntervals = StepsAsFloat - 1.f;
		const float ModifiedAlpha = FloorToFloat(Alpha * StepsAsFloat) / NumIntervals;
		return Lerp<T>(A, B, ModifiedAlpha);
	}
	/** Sinusoidal ease in. */
	template <class T>
	static T InterpSinIn(const T& A, const T& B, float Alpha) { return Lerp<T>(A, B, -1.f * Cos(Alpha * HALF_PI) + 1.f); }
	/** Sinusoidal ease out. */
	template <class T>
	static T InterpSinOut(const T& A, const T& B, float Alpha) { return Lerp<T>(A, B, Sin(Alpha * HALF_PI)); }
	/** Sinusoidal ease in and out. */
	template <class T>
	static T InterpSinInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpSinIn(0.f, 1.f, Alpha * 2.f) * 0.5f : InterpSinOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}
	/** Exponential ease in. */
	template <class T>
	static T InterpExpoIn(const T& A, const T& B, float Alpha) { return Lerp<T>(A, B, (Alpha == 0.f) ? 0.f : Pow(2.f, 10.f * (Alpha - 1.f))); }
	/** Exponential ease out. */
	template <class T>
	static T InterpExpoOut(const T& A, const T& B, float Alpha) { return Lerp<T>(A, B, (Alpha == 1.f) ? 1.f : -Pow(2.f, -10.f * Alpha) + 1.f); }
	/** Exponential ease in and out. */
	template <class T>
	static T InterpExpoInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpExpoIn(0.f, 1.f, Alpha * 2.f) * 0.5f : InterpExpoOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}
	/** Circular ease in. */
	template <class T>
	static T InterpCircularIn(const T& A, const T& B, float Alpha) { return Lerp<T>(A, B, -1.f * (Sqrt(1.f - Alpha * Alpha) - 1.f)); }
	/** Circular ease out. */
	template <class T>
	static T InterpCircularOut(const T& A, const T& B, float Alpha)
	{
		const float Shifted = Alpha - 1.f;
		return Lerp<T>(A, B, Sqrt(1.f - Shifted * Shifted));
	}
	/** Circular ease in and out. */
	template <class T>
	static T InterpCircularInOut(const T& A, const T& B, float Alpha)
	{
		return Lerp<T>(A, B, (Alpha < 0.5f) ? InterpCircularIn(0.f, 1.f, Alpha * 2.f) * 0.5f : InterpCircularOut(0.f, 1.f, Alpha * 2.f - 1.f) * 0.5f + 0.5f);
	}

	// Frame-rate interpolation toward a target
	/** Eases Current toward Target by the fraction DeltaTime * InterpSpeed; a speed of 0 or less snaps. */
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	/** Moves Current toward Target by at most InterpSpeed * DeltaTime. */
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	/** Vector version of FInterpTo; snaps within a squared distance of 1e-4. */
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	/** Moves Current toward Target by a distance of at most InterpSpeed * DeltaTime. */
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	/** 2D version of VInterpTo. */
	static FVector2D Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	/** 2D version of VInterpConstantTo. */
	static FVector2D Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed);
	/** Eases a rotator toward Target the shortest way; the result is normalised. */
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	/** Turns each axis toward Target by at most InterpSpeed * DeltaTime degrees; the result is normalised. */
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	/** Slerps a quaternion toward Target by the fraction DeltaTime * InterpSpeed. */
	static FQuat QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	/** Slerps a quaternion toward Target by an angle of at most InterpSpeed * DeltaTime radians. */
	static FQuat QInterpConstantTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed);
	/** Colour version of FInterpTo. */
	static FLinearColor CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed);

	// Random numbers, all drawn from the current random source
	/** Next value of the current source, in [0, 32767]. */
	static int32 Rand();
	/** Rand() / 32767 on [0, 1], 1 included. */
	static float FRand();
	/** InMin + (InMax - InMin) * FRand(). */
	static float FRandRange(float InMin, float InMax);
	/** An integer in [0, A - 1] for A > 0, else 0. */
	static int32 RandHelper(int32 A);
	/** An integer in [Min, Max]. */
	static int32 RandRange(int32 Min, int32 Max);
	/** A float in [InMin, InMax]. */
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	/** RandRange(0, 1) == 1. */
	static bool RandBool();
	/** A unit vector uniformly distributed on the sphere (draws X, Y, Z until inside the unit ball). */
	static FVector VRand();
	/** A unit vector within ConeHalfAngleRad of Dir; draws the azimuth first, then the polar angle. */
	static FVector VRandCone(const FVector& Dir, float ConeHalfAngleRad);
	/** A unit vector within an elliptical cone around Dir; draws the azimuth first, then the polar angle. */
	static FVector VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad);
	/** A point in Box, drawn X, Y, then Z. */
	static FVector RandPointInBox(const FBox& Box);

	// Geometry
	/** Direction mirrored about the plane of SurfaceNormal (normalised here). */
	static FVector GetReflectionVector(const FVector& Direction, const FVector& SurfaceNormal);
	/** Where the line through Point1 and Point2 meets the plane through PlaneOrigin with PlaneNormal. */
	static FVector LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal);
	/** Distance from Point to the infinite line through Origin along Direction; reports the closest point. */
	static float PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin, FVector& OutClosestPoint);
	/** Distance from Point to the infinite line through Origin along Direction. */
	static float PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin);
	/** The point of the segment from StartPoint to EndPoint closest to Point. */
	static FVector ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	/** Distance from Point to the segment from StartPoint to EndPoint. */
	static float PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint);
	/** The point of the infinite line through LineStart and LineEnd closest to Point. */
	static FVector ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point);
};
