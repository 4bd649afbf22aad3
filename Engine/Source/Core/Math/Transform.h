#pragma once

// Scale, then rotation, then translation. A * B applies A first, so child * parent gives the child in the world.

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FTransform
{
	/** No scale, rotation or translation. */
	static const FTransform Identity;

	// Construction
	/** Identity. */
	constexpr FTransform() : Rotation(0.f, 0.f, 0.f, 1.f), Translation(0.f, 0.f, 0.f), Scale3D(1.f, 1.f, 1.f) {}
	/** A pure translation. */
	explicit constexpr FTransform(const FVector& InTranslation) : Rotation(0.f, 0.f, 0.f, 1.f), Translation(InTranslation), Scale3D(1.f, 1.f, 1.f) {}
	/** A pure rotation. */
	explicit constexpr FTransform(const FQuat& InRotation) : Rotation(InRotation), Translation(0.f, 0.f, 0.f), Scale3D(1.f, 1.f, 1.f) {}
	/** A pure rotation. */
	explicit FTransform(const FRotator& InRotation);
	constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f, 1.f, 1.f))
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector(1.f, 1.f, 1.f));
	/** The decomposition of a matrix; a mirroring matrix gets a negative X scale. */
	explicit FTransform(const FMatrix& InMatrix);
	/** Replaces this with the decomposition of a matrix. */
	void SetFromMatrix(const FMatrix& InMatrix);
	void SetIdentity();
	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D);

	// Composition
	/** This first, then Other. Negative scales on either side compose through matrices. */
	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other);
	/** This transform followed by the rotation Other. */
	FTransform operator*(const FQuat& Other) const;
	/** The transform that undoes this one; near-zero scale components invert to 0. */
	FTransform Inverse() const;
	/** X with X * Other == this, that is this * Other^-1: this transform seen from Other. */
	FTransform GetRelativeTransform(const FTransform& Other) const;
	/** X with this * X == Other, that is this^-1 * Other: Other seen from this transform. */
	FTransform GetRelativeTransformReverse(const FTransform& Other) const;
	/** Same within Tolerance: rotation (q and -q alike), translation and scale. */
	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool ContainsNaN() const;

	// Transforming
	/** Scale, rotate, translate. */
	FVector TransformPosition(const FVector& V) const;
	/** Rotate, translate. */
	FVector TransformPositionNoScale(const FVector& V) const;
	/** Scale, rotate. */
	FVector TransformVector(const FVector& V) const;
	/** Rotate. */
	FVector TransformVectorNoScale(const FVector& V) const;
	/** The inverse of TransformPosition. */
	FVector InverseTransformPosition(const FVector& V) const;
	/** The inverse of TransformPositionNoScale. */
	FVector InverseTransformPositionNoScale(const FVector& V) const;
	/** The inverse of TransformVector. */
	FVector InverseTransformVector(const FVector& V) const;
	/** The inverse of TransformVectorNoScale. */
	FVector InverseTransformVectorNoScale(const FVector& V) const;
	/** Q followed by this rotation. */
	FQuat TransformRotation(const FQuat& Q) const;
	/** Q followed by the inverse of this rotation. */
	FQuat InverseTransformRotation(const FQuat& Q) const;

	// Components
	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	const FVector& GetTranslation() const { return Translation; }
	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }
	const FQuat& GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	const FVector& GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	/** Normalises the rotation in place. */
	void NormalizeRotation() { Rotation.Normalize(); }
	/** The largest absolute scale component. */
	float GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	/** The smallest absolute scale component. */
	float GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }
	/** The unit direction of an axis. */
	FVector GetUnitAxis(EAxis::Type InAxis) const;
	/** The direction of an axis times its scale. */
	FVector GetScaledAxis(EAxis::Type InAxis) const;

	// Matrices
	FMatrix ToMatrixWithScale() const;
	FMatrix ToMatrixNoScale() const;

	// Blending
	/** Lerp of translation and scale, shortest-arc lerp of rotation; Alpha near 0 or 1 snaps to an end. */
	static FTransform Blend(const FTransform& Atom1, const FTransform& Atom2, float Alpha);
	/** Blends this toward Other by Alpha in place. */
	void BlendWith(const FTransform& Other, float Alpha);

	/** 1 / each component, 0 for components within Tolerance of zero. */
	static FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER);

	/** "X,Y,Z|Pitch,Yaw,Roll|SX,SY,SZ". */
	FString ToString() const;

protected:
	FQuat Rotation;
	FVector Translation;
	FVector Scale3D;
};
