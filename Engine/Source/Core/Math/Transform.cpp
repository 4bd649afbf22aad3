/*
 * Does the algebra of scale, rotation and translation on the three parts directly while the scales
 * are non-negative. A quaternion cannot hold a reflection, so composing, inverting or relating
 * mirrored transforms goes through matrices and comes back through FromMatrixWithDesiredScale.
 * That helper is handed the signed scale because a matrix alone cannot tell which axis was
 * mirrored. Component-wise division by a scale goes through GetSafeScaleReciprocal, so a flattened
 * axis yields 0 instead of infinity.
 */
#include "Math/Transform.h"

// Constant initialisation lets static initialisers elsewhere read Identity whatever order they run
// in.
constinit const FTransform FTransform::Identity(FQuat(0.f, 0.f, 0.f, 1.f), FVector(0.f, 0.f, 0.f), FVector(1.f, 1.f, 1.f));

namespace
{
	bool HasNegativeScale(const FVector& Scale)
	{
		return Scale.X < 0.f || Scale.Y < 0.f || Scale.Z < 0.f;
	}

	// A matrix with such an axis cannot be inverted reliably, so callers then stay on the
	// component route.
	bool HasNearlyZeroScale(const FVector& Scale)
	{
		return FMath::Abs(Scale.X) <= SMALL_NUMBER || FMath::Abs(Scale.Y) <= SMALL_NUMBER || FMath::Abs(Scale.Z) <= SMALL_NUMBER;
	}

	/**
	 * Splits a matrix into rotation and translation with a scale chosen by the caller: the axis rows are normalised and
	 * flipped where the wanted scale is negative, so the rotation stays proper whichever axes are mirrored.
	 */
	FTransform FromMatrixWithDesiredScale(const FMatrix& InMatrix, const FVector& DesiredScale)
	{
		FMatrix M = InMatrix.GetMatrixWithoutScale();
		const FVector Sign = DesiredScale.GetSignVector();
		// Moves the mirror out of the rows, leaving it in the scale alone. For diag(-1, 1, 1) with
		// scale (-1, 1, 1), row X becomes (1, 0, 0) and the rotation is identity.
		FVector X = M.GetScaledAxis(EAxis::X) * Sign.X;
		FVector Y = M.GetScaledAxis(EAxis::Y) * Sign.Y;
		FVector Z = M.GetScaledAxis(EAxis::Z) * Sign.Z;

		// A collapsed axis is rebuilt from the other two so the rotation keeps their directions.
		const bool bZeroX = X.IsNearlyZero();
		const bool bZeroY = Y.IsNearlyZero();
		const bool bZeroZ = Z.IsNearlyZero();
		if (bZeroX && !bZeroY && !bZeroZ)
		{
			// The cyclic order Y ^ Z, Z ^ X, X ^ Y gives a proper rotation, not a mirrored one.
			// With two or more axes collapsed, the rows stay as they are.
			X = (Y ^ Z).GetSafeNormal();
		}
		else if (bZeroY && !bZeroX && !bZeroZ)
		{
			Y = (Z ^ X).GetSafeNormal();
		}
		else if (bZeroZ && !bZeroX && !bZeroY)
		{
			Z = (X ^ Y).GetSafeNormal();
		}
		M.SetAxis(0, X);
		M.SetAxis(1, Y);
		M.SetAxis(2, Z);

		return FTransform(FQuat(M).GetNormalized(), InMatrix.GetOrigin(), DesiredScale);
	}
}

FTransform::FTransform(const FRotator& InRotation)
	: Rotation(InRotation.Quaternion())
	, Translation(0.f, 0.f, 0.f)
	, Scale3D(1.f, 1.f, 1.f)
{
}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	: Rotation(InRotation.Quaternion())
	, Translation(InTranslation)
	, Scale3D(InScale3D)
{
}

FTransform::FTransform(const FMatrix& InMatrix)
{
	SetFromMatrix(InMatrix);
}

void FTransform::SetFromMatrix(const FMatrix& InMatrix)
{
	FVector Scale = InMatrix.GetScaleVector();
	// Row lengths carry no sign, so the determinant has to reveal a mirror. Putting it on X is
	// enough, as the rotation absorbs the rest: diag(1, -1, 1) becomes scale (-1, 1, 1) with a
	// half turn about Z.
	if (InMatrix.RotDeterminant() < 0.f)
	{
		Scale.X = -Scale.X;
	}
	*this = FromMatrixWithDesiredScale(InMatrix, Scale);
}

void FTransform::SetIdentity()
{
	*this = FTransform();
}

void FTransform::SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D)
{
	Rotation = InRotation;
	Translation = InTranslation;
	Scale3D = InScale3D;
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	if (HasNegativeScale(Scale3D) || HasNegativeScale(Other.Scale3D))
	{
		// Signs come from the per-axis product, so mirrors on the same axis cancel.
		return FromMatrixWithDesiredScale(ToMatrixWithScale() * Other.ToMatrixWithScale(), Scale3D * Other.Scale3D);
	}

	FTransform Result;
	// In a quaternion product the right operand acts first, hence the reversed order.
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	// Other acts on this translation as on a point: (1, 0, 0) under scale 2, yaw 90 and
	// translation (10, 0, 0) goes to (2, 0, 0), (0, 2, 0), then (10, 2, 0).
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

FTransform& FTransform::operator*=(const FTransform& Other)
{
	*this = *this * Other;
	return *this;
}

FTransform FTransform::operator*(const FQuat& Other) const
{
	return *this * FTransform(Other);
}

FTransform FTransform::Inverse() const
{
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	if (HasNegativeScale(Scale3D) && !HasNearlyZeroScale(Scale3D))
	{
		return FromMatrixWithDesiredScale(ToMatrixWithScale().Inverse(), InvScale3D);
	}

	const FQuat InvRotation = Rotation.Inverse();
	// Matches operator*, which rotates InvScale3D * Translation by InvRotation and then adds this
	// vector, so the translation of this * Inverse() cancels.
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D);
	// Only Other's matrix is inverted, so only its scale must be clear of zero.
	if ((HasNegativeScale(Scale3D) || HasNegativeScale(Other.Scale3D)) && !HasNearlyZeroScale(Other.Scale3D))
	{
		return FromMatrixWithDesiredScale(ToMatrixWithScale() * Other.ToMatrixWithScale().Inverse(), Scale3D * SafeRecipScale3D);
	}

	const FQuat InvOtherRotation = Other.Rotation.Inverse();
	FTransform Result;
	Result.Scale3D = Scale3D * SafeRecipScale3D;
	Result.Rotation = InvOtherRotation * Rotation;
	// Undoes operator* step by step: with Other at (10, 0, 0), yaw 90 and scale 2, a translation
	// of (10, 2, 0) gives (0, 2, 0), (2, 0, 0), then (1, 0, 0).
	Result.Translation = InvOtherRotation.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FTransform FTransform::GetRelativeTransformReverse(const FTransform& Other) const
{
	return Inverse() * Other;
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
	// Compares the stored parts, not the mapping: scale (-1, 1, 1) differs from scale (1, -1, 1)
	// with a half turn about Z, though both move points alike.
	return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
}

bool FTransform::ContainsNaN() const
{
	return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN();
}

FVector FTransform::TransformPosition(const FVector& V) const
{
	return Rotation.RotateVector(Scale3D * V) + Translation;
}

FVector FTransform::TransformPositionNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V) + Translation;
}

FVector FTransform::TransformVector(const FVector& V) const
{
	return Rotation.RotateVector(Scale3D * V);
}

FVector FTransform::TransformVectorNoScale(const FVector& V) const
{
	return Rotation.RotateVector(V);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
	// The steps of TransformPosition undone in reverse order, so the scale comes off last, along
	// the local axes.
	return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V - Translation);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
	return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
	return Rotation.UnrotateVector(V);
}

FQuat FTransform::TransformRotation(const FQuat& Q) const
{
	return Rotation * Q;
}

FQuat FTransform::InverseTransformRotation(const FQuat& Q) const
{
	return Rotation.Inverse() * Q;
}

FVector FTransform::GetUnitAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X:
		return Rotation.GetAxisX();
	case EAxis::Y:
		return Rotation.GetAxisY();
	case EAxis::Z:
		return Rotation.GetAxisZ();
	default:
		return FVector::ZeroVector;
	}
}

FVector FTransform::GetScaledAxis(EAxis::Type InAxis) const
{
	// A negative scale makes this point against GetUnitAxis.
	return GetUnitAxis(InAxis) * Scale3D.GetComponentForAxis(InAxis);
}

FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix M = Rotation.ToMatrix();
	// The rows are the rotated axes, so scaling whole rows applies the scale before the rotation.
	M.SetAxis(0, M.GetScaledAxis(EAxis::X) * Scale3D.X);
	M.SetAxis(1, M.GetScaledAxis(EAxis::Y) * Scale3D.Y);
	M.SetAxis(2, M.GetScaledAxis(EAxis::Z) * Scale3D.Z);
	M.SetOrigin(Translation);
	return M;
}

FMatrix FTransform::ToMatrixNoScale() const
{
	FMatrix M = Rotation.ToMatrix();
	M.SetOrigin(Translation);
	return M;
}

FTransform FTransform::Blend(const FTransform& Atom1, const FTransform& Atom2, float Alpha)
{
	// Also catches an Alpha outside 0 to 1, so Blend never extrapolates.
	if (Alpha <= ZERO_ANIMWEIGHT_THRESH)
	{
		return Atom1;
	}
	if (Alpha >= 1.f - ZERO_ANIMWEIGHT_THRESH)
	{
		return Atom2;
	}
	FTransform Result;
	Result.Translation = FMath::Lerp(Atom1.Translation, Atom2.Translation, Alpha);
	Result.Scale3D = FMath::Lerp(Atom1.Scale3D, Atom2.Scale3D, Alpha);
	// A straight lerp cuts inside the unit sphere, so the result is shorter than 1 until
	// normalised.
	Result.Rotation = FQuat::FastLerp(Atom1.Rotation, Atom2.Rotation, Alpha).GetNormalized();
	return Result;
}

void FTransform::BlendWith(const FTransform& Other, float Alpha)
{
	*this = Blend(*this, Other, Alpha);
}

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, float Tolerance)
{
	// The sign survives: (2, 0, -4) gives (0.5, 0, -0.25).
	return FVector(
		FMath::Abs(InScale.X) <= Tolerance ? 0.f : 1.f / InScale.X,
		FMath::Abs(InScale.Y) <= Tolerance ? 0.f : 1.f / InScale.Y,
		FMath::Abs(InScale.Z) <= Tolerance ? 0.f : 1.f / InScale.Z);
}

FString FTransform::ToString() const
{
	const FRotator R = Rotator();
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}
