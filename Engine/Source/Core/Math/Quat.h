#pragma once

// A rotation quaternion (X, Y, Z, W). A * B applies B first, then A.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat
{
	float X;
	float Y;
	float Z;
	float W;

	/** No rotation: (0, 0, 0, 1). */
	static const FQuat Identity;

	// Construction
	/** Identity. */
	constexpr FQuat() : X(0.f), Y(0.f), Z(0.f), W(1.f) {}
	/** Identity for ForceInit, all zero for ForceInitToZero. */
	explicit constexpr FQuat(EForceInit ZeroOrNot) : X(0.f), Y(0.f), Z(0.f), W(ZeroOrNot == ForceInitToZero ? 0.f : 1.f) {}
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	/** A turn of AngleRad radians about the unit vector Axis (X toward Y for +Z). */
	FQuat(const FVector& Axis, float AngleRad);
	/** The rotation of a rotator. */
	explicit FQuat(const FRotator& R);
	/** The rotation part of a matrix, scale removed; a degenerate matrix gives Identity. */
	explicit FQuat(const FMatrix& M);
	/** From (Roll, Pitch, Yaw) in degrees. */
	static FQuat MakeFromEuler(const FVector& Euler);

	// Arithmetic
	/** Composition: Q is applied first, then this. */
	FQuat operator*(const FQuat& Q) const;
	FQuat& operator*=(const FQuat& Q);
	/** V rotated by this quaternion. */
	FVector operator*(const FVector& V) const { return RotateVector(V); }
	FQuat operator*(float Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FQuat& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; W *= Scale; return *this; }
	FQuat operator/(float Scale) const
	{
		const float Recip = 1.0f / Scale;
		return FQuat(X * Recip, Y * Recip, Z * Recip, W * Recip);
	}
	FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FQuat& operator+=(const FQuat& Q) { X += Q.X; Y += Q.Y; Z += Q.Z; W += Q.W; return *this; }
	FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FQuat& operator-=(const FQuat& Q) { X -= Q.X; Y -= Q.Y; Z -= Q.Z; W -= Q.W; return *this; }
	/** Four-component dot product. */
	float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }
	/** Exact comparison of the components. */
	bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// Comparison
	/** Same rotation within Tolerance per component; q and -q are equal. */
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
	/** Identity within Tolerance (q and -q alike). */
	bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
	bool ContainsNaN() const;

	// Rotating vectors
	/** V rotated by this quaternion. */
	FVector RotateVector(FVector V) const;
	/** V rotated by the inverse of this quaternion. */
	FVector UnrotateVector(FVector V) const;

	// Normalising
	/** The inverse rotation, for a unit quaternion. */
	FQuat Inverse() const;
	/** Scales to unit length; a squared length below Tolerance becomes Identity. */
	void Normalize(float Tolerance = SMALL_NUMBER);
	FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;
	/** Squared length within THRESH_QUAT_NORMALIZED of 1. */
	bool IsNormalized() const;
	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	/** Negates this when its dot product with Other is negative, so both lie on the same hemisphere. */
	void EnforceShortestArcWith(const FQuat& Other);

	// Conversion
	/** The rotator of this rotation; near pitch +-90 the yaw keeps the heading and the roll takes the rest. */
	FRotator Rotator() const;
	/** (Roll, Pitch, Yaw) in degrees. */
	FVector Euler() const;
	/** Rotation matrix of this quaternion. */
	FMatrix ToMatrix() const;
	/** The turn angle in radians and the unit axis. */
	void ToAxisAndAngle(FVector& Axis, float& Angle) const;
	/** The turn angle in radians, in [0, 2 PI]. */
	float GetAngle() const;
	/** The unit axis of the turn; (1, 0, 0) when there is hardly any turn. */
	FVector GetRotationAxis() const;
	/** Angle in radians between this rotation and Q. */
	float AngularDistance(const FQuat& Q) const;

	// Axes
	FVector GetAxisX() const { return RotateVector(FVector(1.f, 0.f, 0.f)); }
	FVector GetAxisY() const { return RotateVector(FVector(0.f, 1.f, 0.f)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0.f, 0.f, 1.f)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	/** The forward (X) direction. */
	FVector Vector() const { return GetAxisX(); }

	// Interpolation and construction from directions
	/** Shortest-arc spherical interpolation, normalised. */
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	/** Shortest-arc spherical interpolation without the final normalisation. */
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	/** Component lerp on the shortest arc, not normalised. */
	static FQuat FastLerp(const FQuat& A, const FQuat& B, float Alpha);
	/** The shortest rotation that takes direction A to direction B (any lengths). */
	static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }
	/** The shortest rotation that takes unit A to unit B. */
	static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
	/** The shortest rotation that takes direction A to direction B (any lengths). */
	static FQuat FindBetweenVectors(const FVector& A, const FVector& B);

	/** "X=%.9f Y=%.9f Z=%.9f W=%.9f". */
	FString ToString() const;
};

inline FQuat operator*(float Scale, const FQuat& Q) { return Q * Scale; }
