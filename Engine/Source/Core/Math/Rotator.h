#pragma once

// Pitch, yaw and roll in degrees. Applied roll (about X) first, then pitch (about Y), then yaw (about Z), all about
// fixed axes: +Yaw turns X toward Y, +Pitch turns X toward Z, +Roll turns Y toward Z. Never normalised implicitly.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

struct FRotator
{
	/** Nose up and down, about Y. */
	float Pitch;
	/** Heading, about Z. */
	float Yaw;
	/** Bank, about X. */
	float Roll;

	/** (0, 0, 0). */
	static const FRotator ZeroRotator;

	// Construction
	/** Zero rotator. */
	constexpr FRotator() : Pitch(0.f), Yaw(0.f), Roll(0.f) {}
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	/** All three angles set to InF. */
	explicit constexpr FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	/** Zero rotator. */
	explicit constexpr FRotator(EForceInit) : Pitch(0.f), Yaw(0.f), Roll(0.f) {}
	/** The rotator of a quaternion (see FQuat::Rotator). */
	explicit FRotator(const FQuat& Quat);
	/** From (Roll, Pitch, Yaw) in degrees, the layout of Euler(). */
	static FRotator MakeFromEuler(const FVector& Euler);

	// Arithmetic, per axis and without normalising
	FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
	FRotator& operator*=(float Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
	/** Exact comparison. */
	bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	bool operator!=(const FRotator& R) const { return Pitch != R.Pitch || Yaw != R.Yaw || Roll != R.Roll; }
	/** Adds the deltas in place and returns the result. */
	FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll);

	// Comparison
	/** Each axis's normalised angle within Tolerance of zero. */
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	/** Each axis a whole number of turns. */
	bool IsZero() const;
	/** Each axis's normalised difference from R within Tolerance. */
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }
	/** Sum of the raw per-axis differences. */
	float GetManhattanDistance(const FRotator& Rotator) const;

	// Conversion
	/** The forward (X) direction: (cosP cosY, cosP sinY, sinP). */
	FVector Vector() const;
	FQuat Quaternion() const;
	/** (Roll, Pitch, Yaw). */
	FVector Euler() const;
	/** V turned by this rotation. */
	FVector RotateVector(const FVector& V) const;
	/** V turned by the inverse of this rotation. */
	FVector UnrotateVector(const FVector& V) const;

	// Normalising
	/** Each axis brought into [0, 360). */
	FRotator Clamp() const;
	/** Each axis brought into (-180, 180]. */
	FRotator GetNormalized() const;
	/** Each axis brought into [0, 360). */
	FRotator GetDenormalized() const;
	/** Brings each axis into (-180, 180] in place. */
	void Normalize();
	/** The rotation that undoes this one. */
	FRotator GetInverse() const;
	/** The other rotator for the same orientation: (180 - Pitch, Yaw + 180, Roll + 180). */
	FRotator GetEquivalentRotator() const;
	/** Each axis snapped to a multiple of RotGrid's. */
	FRotator GridSnap(const FRotator& RotGrid) const;
	/** The angle of one axis (Roll for X, Pitch for Y, Yaw for Z). */
	float GetComponentForAxis(EAxis::Type Axis) const;
	void SetComponentForAxis(EAxis::Type Axis, float Component);

	/** Angle brought into [0, 360). */
	static float ClampAxis(float Angle);
	/** Angle brought into (-180, 180]. */
	static float NormalizeAxis(float Angle);

	/** "P=%f Y=%f R=%f". */
	FString ToString() const;
};

inline FRotator operator*(float Scale, const FRotator& R) { return R * Scale; }
