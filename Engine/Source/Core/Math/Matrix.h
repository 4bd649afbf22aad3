#pragma once

// A 4x4 float matrix for row vectors: a point transforms as p * M, rows 0-2 are the images of the axes and row 3 the
// origin. A * B applies A first.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FMatrix
{
	float M[4][4];

	/** The identity matrix. */
	static const FMatrix Identity;

	// Construction
	/** Identity. */
	constexpr FMatrix() : M{ { 1.f, 0.f, 0.f, 0.f }, { 0.f, 1.f, 0.f, 0.f }, { 0.f, 0.f, 1.f, 0.f }, { 0.f, 0.f, 0.f, 1.f } } {}
	/** All zero. */
	explicit constexpr FMatrix(EForceInit) : M{} {}
	/** Axis rows InX, InY, InZ and origin InW. */
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);
	/** Sets every element to the identity's. */
	void SetIdentity();

	// Arithmetic
	/** A * B applies A first. */
	FMatrix operator*(const FMatrix& Other) const;
	FMatrix& operator*=(const FMatrix& Other);
	FMatrix operator+(const FMatrix& Other) const;
	FMatrix operator*(float Other) const;
	/** Exact comparison. */
	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	/** Every element within Tolerance of Other's. */
	bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

	// Transforming
	/** Point through the matrix, translation included. */
	FVector TransformPosition(const FVector& V) const;
	/** Direction through the matrix, translation ignored. */
	FVector TransformVector(const FVector& V) const;
	/** Point through the inverse matrix. */
	FVector InverseTransformPosition(const FVector& V) const;
	/** Direction through the inverse matrix. */
	FVector InverseTransformVector(const FVector& V) const;

	// Inversion
	FMatrix GetTransposed() const;
	float Determinant() const;
	/** Determinant of the upper 3x3 part. */
	float RotDeterminant() const;
	/** The inverse; a singular matrix gives Identity. */
	FMatrix Inverse() const;
	/** Same as Inverse. */
	FMatrix InverseFast() const { return Inverse(); }

	// Axes and origin
	/** An axis row with its scale. */
	FVector GetScaledAxis(EAxis::Type Axis) const;
	/** All three axis rows with their scale. */
	void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const;
	/** An axis row normalised. */
	FVector GetUnitAxis(EAxis::Type Axis) const;
	/** All three axis rows normalised. */
	void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const;
	/** Replaces axis row i (0-2). */
	void SetAxis(int32 i, const FVector& Axis);
	/** Replaces the three axis rows (and the origin when given). */
	void SetAxes(const FVector* Axis0 = nullptr, const FVector* Axis1 = nullptr, const FVector* Axis2 = nullptr, const FVector* Origin = nullptr);
	/** The translation row. */
	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	void SetOrigin(const FVector& NewOrigin);
	/** This matrix followed by a translation. */
	FMatrix ConcatTranslation(const FVector& Translation) const;

	// Scale
	/** Length of each axis row; rows with a squared length at or below Tolerance give 0. */
	FVector GetScaleVector(float Tolerance = SMALL_NUMBER) const;
	/** Normalises each axis row whose squared length is above Tolerance. */
	void RemoveScaling(float Tolerance = SMALL_NUMBER);
	/** A copy with RemoveScaling applied. */
	FMatrix GetMatrixWithoutScale(float Tolerance = SMALL_NUMBER) const;
	/** Scales every axis row and the origin by Scale. */
	FMatrix ApplyScale(float Scale) const;
	/** A copy without the translation row. */
	FMatrix RemoveTranslation() const;

	// Conversion
	/** The rotator of the rotation part; scale does not matter. */
	FRotator Rotator() const;
	/** The rotation part as a quaternion. */
	FQuat ToQuat() const;
	bool ContainsNaN() const;

	/** The four rows, one "[a b c d]" group each. */
	FString ToString() const;
};
