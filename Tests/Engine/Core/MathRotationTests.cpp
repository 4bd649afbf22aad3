/*
 * Pins the rotation conventions that rotators, quaternions, matrices and transforms must share:
 * the sign of each angle, the order in which they apply, and the conversions between the forms.
 * Most tests rotate known vectors or compare orientations, since different angles or quaternion
 * signs can describe the same rotation. Exact comparisons are kept for results that must not be
 * rounded or normalised. The two helpers return assertion results so that a failure prints both
 * values. FRotator takes its angles as pitch, yaw, roll, in degrees, while the quaternion
 * axis-angle constructor takes radians.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-5f)
	{
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
	}

	::testing::AssertionResult SameRotation(const FQuat& Actual, const FQuat& Expected, float Tolerance = 1e-5f)
	{
		// FQuat::Equals accepts a quaternion and its negation as equal, so this compares
		// orientations and not raw components.
		if (Actual.Equals(Expected, Tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure() << "got " << *Actual.ToString() << ", expected " << *Expected.ToString();
	}

	// Forward, right and up in the engine's axes; the expected results below are written in terms
	// of them.
	const FVector X(1.f, 0.f, 0.f);
	const FVector Y(0.f, 1.f, 0.f);
	const FVector Z(0.f, 0.f, 1.f);
}

TEST(MathRotation, AxisConventionsAgreeAcrossRotatorQuatMatrixAndTransform)
{
	struct FCase
	{
		const char* Name;
		FRotator Rotation;
		FVector In;
		FVector Out;
	};
	// Angles of 90 degrees send axes onto axes, so a wrong sign or order shows as a plainly
	// different vector. In the last case pitch lifts X to (0.707, 0, 0.707), then yaw carries the
	// X part over to Y.
	const FCase Cases[] = {
		{ "+Yaw turns X toward Y", FRotator(0.f, 90.f, 0.f), X, Y },
		{ "+Yaw turns Y toward -X", FRotator(0.f, 90.f, 0.f), Y, -X },
		{ "+Pitch turns X toward Z", FRotator(90.f, 0.f, 0.f), X, Z },
		{ "+Pitch turns Z toward -X", FRotator(90.f, 0.f, 0.f), Z, -X },
		{ "+Roll turns Y toward Z", FRotator(0.f, 0.f, 90.f), Y, Z },
		{ "+Roll turns Z toward -Y", FRotator(0.f, 0.f, 90.f), Z, -Y },
		// Roll first, then pitch, then yaw: Y -> Z -> -X -> -Y.
		{ "Roll, pitch, yaw order", FRotator(90.f, 90.f, 90.f), Y, -Y },
		{ "Pitch then yaw on X", FRotator(45.f, 90.f, 0.f), X, FVector(0.f, 0.70710678f, 0.70710678f) },
	};
	for (const FCase& Case : Cases)
	{
		const FQuat Quat = Case.Rotation.Quaternion();
		EXPECT_TRUE(VectorNear(Case.Rotation.RotateVector(Case.In), Case.Out)) << Case.Name << " (rotator)";
		EXPECT_TRUE(VectorNear(Quat.RotateVector(Case.In), Case.Out)) << Case.Name << " (quat)";
		EXPECT_TRUE(VectorNear(FRotationMatrix(Case.Rotation).TransformVector(Case.In), Case.Out)) << Case.Name << " (matrix)";
		EXPECT_TRUE(VectorNear(FTransform(Case.Rotation).TransformVector(Case.In), Case.Out)) << Case.Name << " (transform)";
		// The same table is read backwards: undoing the rotation on Out must give In.
		EXPECT_TRUE(VectorNear(Case.Rotation.UnrotateVector(Case.Out), Case.In)) << Case.Name << " (unrotate)";
		EXPECT_TRUE(VectorNear(Quat.UnrotateVector(Case.Out), Case.In)) << Case.Name << " (quat unrotate)";
	}
}

TEST(MathRotation, RotatorPartsComposeRollFirstAndForwardIsVector)
{
	// The last entry is wound past a full turn: yaw 400 is the same heading as 40, and roll 725
	// the same as 5.
	const FRotator Rotations[] = { FRotator(30.f, -60.f, 20.f), FRotator(-80.f, 170.f, -135.f), FRotator(10.f, 400.f, 725.f) };
	for (const FRotator& R : Rotations)
	{
		// The right operand of a quaternion product applies first, so this reads roll, then pitch,
		// then yaw.
		const FQuat Composed = FRotator(0.f, R.Yaw, 0.f).Quaternion() * FRotator(R.Pitch, 0.f, 0.f).Quaternion() * FRotator(0.f, 0.f, R.Roll).Quaternion();
		EXPECT_TRUE(SameRotation(R.Quaternion(), Composed)) << *R.ToString();

		const float P = FMath::DegreesToRadians(R.Pitch);
		const float Yw = FMath::DegreesToRadians(R.Yaw);
		// Roll does not appear, since it turns about the forward axis itself.
		const FVector Forward(cosf(P) * cosf(Yw), cosf(P) * sinf(Yw), sinf(P));
		EXPECT_TRUE(VectorNear(R.Vector(), Forward)) << *R.ToString();
		EXPECT_TRUE(VectorNear(R.Quaternion().GetForwardVector(), Forward)) << *R.ToString();
		EXPECT_TRUE(VectorNear(FRotationMatrix(R).GetUnitAxis(EAxis::Y), R.Quaternion().GetRightVector())) << *R.ToString();
		EXPECT_TRUE(VectorNear(FRotationMatrix(R).GetUnitAxis(EAxis::Z), R.Quaternion().GetUpVector())) << *R.ToString();

		// Back to a rotator, by quaternion and by matrix: the same orientation, and the inverse undoes it.
		EXPECT_TRUE(SameRotation(R.Quaternion().Rotator().Quaternion(), R.Quaternion())) << *R.ToString();
		// Passes for the wound rotator too: the angles come back reduced, and Equals compares
		// differences modulo a full turn.
		EXPECT_TRUE(R.Quaternion().Rotator().Equals(R, 1e-3f)) << *R.Quaternion().Rotator().ToString();
		EXPECT_TRUE(FRotationMatrix(R).Rotator().Equals(R, 1e-3f)) << *FRotationMatrix(R).Rotator().ToString();
		EXPECT_TRUE(SameRotation(FRotationMatrix(R).ToQuat(), R.Quaternion()));
		// The inverse has to be taken as a whole. Negating the three angles would also need the
		// reverse order of application, which a rotator cannot express.
		EXPECT_TRUE(SameRotation(R.GetInverse().Quaternion() * R.Quaternion(), FQuat::Identity, 1e-4f));
		EXPECT_TRUE(SameRotation(R.GetEquivalentRotator().Quaternion(), R.Quaternion(), 1e-4f));
	}

	// An axis-angle quaternion about +Z is a yaw.
	EXPECT_TRUE(SameRotation(FQuat(Z, FMath::DegreesToRadians(30.f)), FRotator(0.f, 30.f, 0.f).Quaternion()));
	// Euler vectors hold roll, pitch, yaw in X, Y, Z, unlike the rotator's constructor: (1, 2, 3)
	// becomes pitch 2, yaw 3, roll 1. The values are just moved, so exact comparison is right.
	EXPECT_TRUE(FRotator::MakeFromEuler(FVector(1.f, 2.f, 3.f)) == FRotator(2.f, 3.f, 1.f));
	EXPECT_EQ(FRotator(2.f, 3.f, 1.f).Euler(), FVector(1.f, 2.f, 3.f));
}

TEST(MathRotation, QuatProductAppliesTheRightOperandFirst)
{
	const FQuat Yaw90 = FRotator(0.f, 90.f, 0.f).Quaternion();
	const FQuat Pitch90 = FRotator(90.f, 0.f, 0.f).Quaternion();

	// Pitch first lifts X to Z, which yaw leaves alone; yaw first gives Y, which pitch leaves alone.
	EXPECT_TRUE(VectorNear((Yaw90 * Pitch90).RotateVector(X), Z));
	EXPECT_TRUE(VectorNear((Pitch90 * Yaw90).RotateVector(X), Y));
	// A vector off the axes confirms the order: pitch takes (2, 3, 4) to (-4, 3, 2), and yaw takes
	// that to (-3, -4, 2). The product operator with a vector is the same as RotateVector.
	EXPECT_TRUE(VectorNear((Yaw90 * Pitch90) * FVector(2.f, 3.f, 4.f), Yaw90.RotateVector(Pitch90.RotateVector(FVector(2.f, 3.f, 4.f)))));
}

// At a pitch of 90 or -90 degrees yaw and roll turn about the same line, so just their combination
// is defined. Close to the pole the conversion must snap pitch to exactly 90 or -90 yet still
// recover the heading.
TEST(MathRotation, GimbalLockKeepsHeadingAndOrientation)
{
	struct FCase
	{
		FRotator In;
		float ExpectedPitch;
		float ExpectedYaw;
	};
	// NAN marks cases at the exact pole, where no particular yaw is required.
	const FCase Cases[] = {
		{ FRotator(89.99f, 30.f, 0.f), 90.f, 30.f },
		{ FRotator(-89.99f, -120.f, 0.f), -90.f, -120.f },
		{ FRotator(89.99f, 75.f, 20.f), 90.f, 75.f },
		{ FRotator(90.f, 30.f, 0.f), 90.f, NAN },
		{ FRotator(-90.f, 0.f, 45.f), -90.f, NAN },
	};
	for (const FCase& Case : Cases)
	{
		const FQuat Quat = Case.In.Quaternion();
		const FRotator Out = Quat.Rotator();
		EXPECT_EQ(Out.Pitch, Case.ExpectedPitch) << *Out.ToString();
		// NaN compares unequal even to itself, so the marker has to be found with IsNaN.
		if (!FMath::IsNaN(Case.ExpectedYaw))
		{
			EXPECT_NEAR(Out.Yaw, Case.ExpectedYaw, 0.1f) << *Out.ToString();
			EXPECT_NEAR(Out.Roll, Case.In.Roll, 0.1f) << *Out.ToString();
		}
		EXPECT_FALSE(Out.ContainsNaN());
		// Whatever split of yaw and roll, the orientation is the same one.
		EXPECT_TRUE(SameRotation(Out.Quaternion(), Quat, 2e-3f)) << *Out.ToString();
	}
}

// ClampAxis gives the range from 0 up to but not including 360; NormalizeAxis gives the range
// above -180 up to and including 180. So -180 becomes 180 in both.
TEST(MathRotation, AxisNormalisationBoundaries)
{
	struct FCase
	{
		float In;
		float Clamped;
		float Normalized;
	};
	// The last entry is a rounding trap: -0.000001 + 360 rounds to exactly 360 in a float, which
	// lies outside the clamped range, so 0 is expected.
	const FCase Cases[] = {
		{ 0.f, 0.f, 0.f },
		{ 360.f, 0.f, 0.f },
		{ -90.f, 270.f, -90.f },
		{ 180.f, 180.f, 180.f },
		{ -180.f, 180.f, 180.f },
		{ 190.f, 190.f, -170.f },
		{ 540.f, 180.f, 180.f },
		{ -540.f, 180.f, 180.f },
		{ 725.f, 5.f, 5.f },
		{ -1e-6f, 0.f, 0.f },
	};
	for (const FCase& Case : Cases)
	{
		const float Clamped = FRotator::ClampAxis(Case.In);
		const float Normalized = FRotator::NormalizeAxis(Case.In);
		EXPECT_NEAR(Clamped, Case.Clamped, 1e-4f) << Case.In;
		EXPECT_NEAR(Normalized, Case.Normalized, 1e-4f) << Case.In;
		EXPECT_GE(Clamped, 0.f) << Case.In;
		EXPECT_LT(Clamped, 360.f) << Case.In;
		EXPECT_GT(Normalized, -180.f) << Case.In;
		EXPECT_LE(Normalized, 180.f) << Case.In;
	}

	// Never normalised implicitly; Equals compares normalised differences.
	const FRotator Wound(0.f, 360.f, -720.f);
	// Addition leaves the angle wound: 360 + 10 stays 370 instead of becoming 10.
	EXPECT_EQ((Wound + FRotator(0.f, 10.f, 0.f)).Yaw, 370.f);
	// The exact operators compare stored angles, so a full turn differs from zero here while
	// Equals, IsNearlyZero and IsZero treat it as zero.
	EXPECT_NE(Wound, FRotator::ZeroRotator);
	EXPECT_TRUE(Wound.Equals(FRotator::ZeroRotator));
	EXPECT_TRUE(Wound.IsNearlyZero());
	EXPECT_TRUE(Wound.IsZero());
	// The two differ by 360, which normalises to 0.
	EXPECT_TRUE(FRotator(0.f, 180.f, 0.f).Equals(FRotator(0.f, -180.f, 0.f)));
	EXPECT_FALSE(FRotator(0.f, 1e-3f, 0.f).Equals(FRotator::ZeroRotator));
	EXPECT_EQ(Wound.GetNormalized(), FRotator::ZeroRotator);
	// Clamp works on each angle by itself: -90 becomes 270, and 190 is already in range.
	EXPECT_EQ(FRotator(-90.f, 190.f, 0.f).Clamp(), FRotator(270.f, 190.f, 0.f));
}

TEST(MathRotation, QuatEqualityTreatsNegationAsTheSameRotation)
{
	const FQuat Q = FRotator(20.f, 40.f, 60.f).Quaternion();
	// Flipping the sign of all four components leaves the rotation unchanged, because the
	// quaternion enters twice when a vector is rotated.
	const FQuat Negated = Q * -1.f;
	EXPECT_TRUE(Q.Equals(Negated));
	EXPECT_FALSE(Q == Negated);
	EXPECT_TRUE(VectorNear(Q.RotateVector(FVector(1.f, 2.f, 3.f)), Negated.RotateVector(FVector(1.f, 2.f, 3.f))));
	EXPECT_FALSE(Q.Equals(FRotator(20.f, 41.f, 60.f).Quaternion()));
	// Near zero an angle taken from a cosine is imprecise: an error of 1e-7 in the cosine becomes
	// about 4.5e-4 in the angle.
	EXPECT_NEAR(Q.AngularDistance(Negated), 0.f, 3e-3f);
	// Yaw applies last, so going from 40 to 70 degrees is a pure 30 degree turn about Z, whatever
	// the pitch and roll.
	EXPECT_NEAR(Q.AngularDistance(FRotator(20.f, 70.f, 60.f).Quaternion()), FMath::DegreesToRadians(30.f), 1e-3f);
}

TEST(MathRotation, SlerpTakesTheShortArcAndStaysNormalised)
{
	const FQuat A = FRotator(0.f, 0.f, 0.f).Quaternion();
	const FQuat B = FRotator(0.f, 90.f, 0.f).Quaternion();
	const FQuat Half = FRotator(0.f, 45.f, 0.f).Quaternion();
	EXPECT_TRUE(SameRotation(FQuat::Slerp(A, B, 0.5f), Half));
	// B negated is the same rotation but lies on the far side of the quaternion sphere. Without a
	// sign flip the halfway point would be a yaw of -135 instead of 45.
	EXPECT_TRUE(SameRotation(FQuat::Slerp(A, B * -1.f, 0.5f), Half));
	// Checked away from the midpoint as well, where a blend with wrong weights would lose unit
	// length.
	EXPECT_NEAR(FQuat::Slerp(A, B * -1.f, 0.3f).Size(), 1.f, 1e-6f);
	EXPECT_TRUE(SameRotation(FQuat::Slerp(A, B, 0.f), A));
	EXPECT_TRUE(SameRotation(FQuat::Slerp(A, B, 1.f), B));

	// 350 degrees of yaw one way is 10 the other.
	const FQuat Near = FRotator(0.f, 175.f, 0.f).Quaternion();
	const FQuat Far = FRotator(0.f, -175.f, 0.f).Quaternion();
	// Averaging the yaw numbers would give 0, the opposite heading. The midpoint may come out as
	// 180 or -180, and Equals accepts both.
	EXPECT_TRUE(FQuat::Slerp(Near, Far, 0.5f).Rotator().Equals(FRotator(0.f, 180.f, 0.f), 1e-2f));

	FVector Axis;
	float Angle;
	FQuat(Z, HALF_PI).ToAxisAndAngle(Axis, Angle);
	EXPECT_TRUE(VectorNear(Axis, Z));
	EXPECT_NEAR(Angle, HALF_PI, 1e-5f);
	// The identity has no axis of its own, and X is the fallback.
	EXPECT_TRUE(VectorNear(FQuat::Identity.GetRotationAxis(), X));
	EXPECT_NEAR(A.AngularDistance(B), HALF_PI, 1e-3f);
}

TEST(MathRotation, FindBetweenTurnsOneDirectionOntoAnother)
{
	struct FCase
	{
		FVector From;
		FVector To;
	};
	// Opposite pairs are the hard case: their cross product is zero and gives no axis, so some
	// perpendicular one must be chosen. The last pair has equal directions, where the cross
	// product is zero too but no turn is needed.
	const FCase Cases[] = {
		{ X, Y },
		{ FVector(2.f, 0.f, 0.f), FVector(0.f, 0.f, 5.f) },
		{ FVector(1.f, 2.f, 3.f), FVector(-3.f, 1.f, 0.5f) },
		{ X, -X },
		{ Z, -Z },
		{ FVector(1.f, 1.f, 0.f), FVector(1.f, 1.f, 0.f) },
	};
	for (const FCase& Case : Cases)
	{
		// FindBetween accepts inputs of any length, such as 2 and 5; FindBetweenNormals below is
		// given unit vectors.
		const FQuat Q = FQuat::FindBetween(Case.From, Case.To);
		EXPECT_FALSE(Q.ContainsNaN());
		EXPECT_TRUE(Q.IsNormalized());
		EXPECT_TRUE(VectorNear(Q.RotateVector(Case.From.GetSafeNormal()), Case.To.GetSafeNormal(), 1e-4f)) << *Case.From.ToString() << " -> " << *Case.To.ToString();
		const FQuat N = FQuat::FindBetweenNormals(Case.From.GetSafeNormal(), Case.To.GetSafeNormal());
		EXPECT_TRUE(VectorNear(N.RotateVector(Case.From.GetSafeNormal()), Case.To.GetSafeNormal(), 1e-4f));
	}
}

TEST(MathRotation, RotationMatricesFromAxes)
{
	const FVector Directions[] = { FVector(1.f, 0.f, 0.f), FVector(3.f, -4.f, 0.f), FVector(-2.f, 1.f, 5.f), FVector(0.f, -1.f, -0.2f) };
	for (const FVector& D : Directions)
	{
		const FMatrix M = FRotationMatrix::MakeFromX(D);
		// A direction does not determine roll; both paths choose zero roll, which makes them
		// comparable.
		EXPECT_TRUE(M.Rotator().Equals(D.Rotation(), 1e-3f)) << *M.Rotator().ToString() << " vs " << *D.Rotation().ToString();
		EXPECT_TRUE(VectorNear(M.GetScaledAxis(EAxis::X), D.GetSafeNormal()));
		// A determinant of 1 rules out a mirrored basis, which checking the X axis alone would
		// miss.
		EXPECT_NEAR(M.RotDeterminant(), 1.f, 1e-5f);
	}

	// Straight up: X as the helper axis, still orthonormal and right-handed in the engine's sense.
	const FMatrix Up = FRotationMatrix::MakeFromX(FVector(0.f, 0.f, 3.f));
	// The usual helper axis Z is parallel to this direction, so their cross product would be zero.
	EXPECT_FALSE(Up.ContainsNaN());
	EXPECT_TRUE(VectorNear(Up.GetScaledAxis(EAxis::X), Z));
	EXPECT_NEAR(Up.RotDeterminant(), 1.f, 1e-5f);

	// MakeFromXZ keeps X exactly and bends Z as little as needed.
	const FVector Forward(1.f, 1.f, 0.f);
	const FMatrix XZ = FRotationMatrix::MakeFromXZ(Forward, FVector(0.f, 0.3f, 1.f));
	EXPECT_TRUE(VectorNear(XZ.GetScaledAxis(EAxis::X), Forward.GetSafeNormal()));
	EXPECT_NEAR(XZ.GetScaledAxis(EAxis::X) | XZ.GetScaledAxis(EAxis::Z), 0.f, 1e-6f);
	// Removing the part along Forward turns (0, 0.3, 1) into (-0.15, 0.15, 1), whose Z is about
	// 0.98 once normalised.
	EXPECT_GT(XZ.GetScaledAxis(EAxis::Z).Z, 0.9f);
	EXPECT_NEAR(XZ.RotDeterminant(), 1.f, 1e-5f);

	// Every two-axis builder keeps its first axis and yields a proper rotation.
	const FVector A(0.3f, -0.8f, 0.5f);
	const FVector B(0.9f, 0.2f, 0.1f);
	struct FBuilder
	{
		FMatrix Matrix;
		// The axis built from A, which must come back as A normalised.
		EAxis::Type Kept;
	};
	const FBuilder Builders[] = {
		{ FRotationMatrix::MakeFromXY(A, B), EAxis::X },
		{ FRotationMatrix::MakeFromXZ(A, B), EAxis::X },
		{ FRotationMatrix::MakeFromYX(A, B), EAxis::Y },
		{ FRotationMatrix::MakeFromYZ(A, B), EAxis::Y },
		{ FRotationMatrix::MakeFromZX(A, B), EAxis::Z },
		{ FRotationMatrix::MakeFromZY(A, B), EAxis::Z },
		{ FRotationMatrix::MakeFromY(A), EAxis::Y },
		{ FRotationMatrix::MakeFromZ(A), EAxis::Z },
	};
	for (const FBuilder& Builder : Builders)
	{
		EXPECT_TRUE(VectorNear(Builder.Matrix.GetScaledAxis(Builder.Kept), A.GetSafeNormal()));
		EXPECT_NEAR(Builder.Matrix.RotDeterminant(), 1.f, 1e-5f);
		EXPECT_TRUE(Builder.Matrix.GetScaleVector().Equals(FVector(1.f), 1e-5f));
	}
}

TEST(MathRotation, VectorNormalsAndAxisRotation)
{
	// Below the tolerance: zero, and Normalize refuses.
	EXPECT_EQ(FVector(1e-5f, 0.f, 0.f).GetSafeNormal(), FVector::ZeroVector);
	// The tolerance is compared with the squared length: 0.01 squared is 0.0001, below 0.001,
	// although the length itself is above it.
	EXPECT_EQ(FVector(0.01f, 0.f, 0.f).GetSafeNormal(1e-3f), FVector::ZeroVector);
	FVector Tiny(1e-5f, 0.f, 0.f);
	EXPECT_FALSE(Tiny.Normalize());
	// A refused Normalize leaves the vector as it was, while GetSafeNormal returns zero for the
	// same input.
	EXPECT_EQ(Tiny, FVector(1e-5f, 0.f, 0.f));
	FVector Normal(3.f, 4.f, 0.f);
	EXPECT_TRUE(Normal.Normalize());
	EXPECT_TRUE(VectorNear(Normal, FVector(0.6f, 0.8f, 0.f)));
	// A unit vector comes back bit for bit.
	const FVector Unit(0.f, -1.f, 0.f);
	EXPECT_EQ(Unit.GetSafeNormal(), Unit);
	// Z is dropped before the length is taken: (3, 4) has length 5, giving 0.6 and 0.8.
	EXPECT_TRUE(VectorNear(FVector(3.f, 4.f, 5.f).GetSafeNormal2D(), FVector(0.6f, 0.8f, 0.f)));
	EXPECT_EQ(FVector(0.f, 0.f, 5.f).GetSafeNormal2D(), FVector::ZeroVector);

	// The axis is used as given: a zero axis scales by the cosine.
	EXPECT_TRUE(VectorNear(FVector(1.f, 2.f, 3.f).RotateAngleAxis(60.f, FVector::ZeroVector), FVector(0.5f, 1.f, 1.5f)));
	EXPECT_TRUE(VectorNear(X.RotateAngleAxis(90.f, Z), Y));
	// A positive angle about Y lowers X, the opposite of positive pitch, which raises it.
	EXPECT_TRUE(VectorNear(X.RotateAngleAxis(90.f, Y), -Z));

	// Rotation() is (atan2(Z, Size2D), atan2(Y, X), 0).
	const FRotator R = FVector(-1.f, -1.f, FMath::Sqrt(2.f)).Rotation();
	// The horizontal length of (-1, -1) equals the height, the square root of 2, hence 45 degrees.
	EXPECT_NEAR(R.Pitch, 45.f, 1e-4f);
	EXPECT_NEAR(R.Yaw, -135.f, 1e-4f);
	EXPECT_EQ(R.Roll, 0.f);
}
