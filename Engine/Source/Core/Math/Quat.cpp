/*
 * Implements the quaternion side of the rotation types: building from an axis and angle, rotator,
 * matrix or pair of directions, composing, rotating vectors, converting back and interpolating.
 * The formulas assume unit length, which most operations neither check nor restore, so Normalize
 * is the common repair step and falls back to Identity for near-zero input. A quaternion and its
 * negation mean the same rotation, which is why comparison and interpolation handle both signs.
 * Matrices hold the images of the axes in their rows, and the matrix constructor and ToMatrix must
 * agree on that.
 */
#include "Math/Quat.h"

#include "Math/Matrix.h"
#include "Math/Rotator.h"

// Constant-initialised, so static initialisers elsewhere can read it in any order.
constinit const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);

namespace
{
	/** Above this |sin(pitch) / 2| the rotation is treated as looking straight up or down. */
	constexpr float SingularityThreshold = 0.4999995f;
}

// Half the angle goes in because rotating a vector applies the quaternion twice: 90 degrees about
// +Z gives (0, 0, 0.7071, 0.7071). Axis is not normalised here, so a non-unit axis gives a
// non-unit quaternion.
FQuat::FQuat(const FVector& Axis, float AngleRad)
{
	float S, C;
	FMath::SinCos(&S, &C, 0.5f * AngleRad);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = C;
}

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(const FMatrix& InMatrix)
{
	// Tested before the scale is removed, since a collapsed axis has no direction left to recover.
	if (InMatrix.GetScaledAxis(EAxis::X).IsNearlyZero() || InMatrix.GetScaledAxis(EAxis::Y).IsNearlyZero() || InMatrix.GetScaledAxis(EAxis::Z).IsNearlyZero())
	{
		*this = Identity;
		return;
	}

	const FMatrix M = InMatrix.GetMatrixWithoutScale();
	// Rows are the images of the axes, so M[i][j] is the column-vector rotation's entry (j, i).
	const float Trace = M.M[0][0] + M.M[1][1] + M.M[2][2];
	// For a unit quaternion Trace + 1 equals 4 * W * W, so this branch divides by a W above 0.5.
	// Identity has trace 3: InvS is 0.5 and W becomes 1.
	if (Trace > 0.f)
	{
		const float InvS = FMath::InvSqrt(Trace + 1.f);
		W = 0.5f * (1.f / InvS);
		const float S = 0.5f * InvS;
		X = (M.M[1][2] - M.M[2][1]) * S;
		Y = (M.M[2][0] - M.M[0][2]) * S;
		Z = (M.M[0][1] - M.M[1][0]) * S;
	}
	else
	{
		int32 I = 0;
		if (M.M[1][1] > M.M[0][0])
		{
			I = 1;
		}
		if (M.M[2][2] > M.M[I][I])
		{
			I = 2;
		}
		const int32 Next[3] = { 1, 2, 0 };
		const int32 J = Next[I];
		const int32 K = Next[J];

		float S = M.M[I][I] - M.M[J][J] - M.M[K][K] + 1.0f;
		const float InvS = FMath::InvSqrt(S);

		float Q[4];
		Q[I] = 0.5f * (1.f / InvS);
		S = 0.5f * InvS;
		Q[3] = (M.M[J][K] - M.M[K][J]) * S;
		Q[J] = (M.M[I][J] + M.M[J][I]) * S;
		Q[K] = (M.M[I][K] + M.M[K][I]) * S;

		X = Q[0];
		Y = Q[1];
		Z = Q[2];
		W = Q[3];
	}
	// Removes the rounding error left by the square root and the matrix entries.
	Normalize();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
	return FRotator::MakeFromEuler(Euler).Quaternion();
}

FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(
		W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
		W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
		W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
		W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

// The product is finished in a temporary before the assignment, so Q may be this same object.
FQuat& FQuat::operator*=(const FQuat& Q)
{
	*this = *this * Q;
	return *this;
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
	// Both signs must be tested over all four components together; mixing them per component would
	// accept different rotations.
	const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
	return bSame || bNegated;
}

bool FQuat::ContainsNaN() const
{
	// Infinite components count as well as NaN.
	return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
}

FVector FQuat::RotateVector(FVector V) const
{
	// v' = v + 2w (q x v) + 2 q x (q x v)
	const FVector Q(X, Y, Z);
	// Two cross products replace the full q * v * q^-1, valid only at unit length. For 90 degrees
	// about +Z and V = (1, 0, 0), T is (0, 1.4142, 0), W * T adds (0, 1, 0) and Q ^ T adds (-1, 0,
	// 0), giving (0, 1, 0).
	const FVector T = 2.f * (Q ^ V);
	return V + (W * T) + (Q ^ T);
}

FVector FQuat::UnrotateVector(FVector V) const
{
	// Negating the vector part reverses the turn, so the rest matches RotateVector.
	const FVector Q(-X, -Y, -Z);
	const FVector T = 2.f * (Q ^ V);
	return V + (W * T) + (Q ^ T);
}

FQuat FQuat::Inverse() const
{
	// The conjugate, with no division by the squared length.
	return FQuat(-X, -Y, -Z, W);
}

void FQuat::Normalize(float Tolerance)
{
	const float SquareSum = X * X + Y * Y + Z * Z + W * W;
	// Tolerance is compared with the squared length, not the length. A NaN sum fails the
	// comparison and also ends as Identity.
	if (SquareSum >= Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
	}
	else
	{
		*this = Identity;
	}
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
	FQuat Result(*this);
	Result.Normalize(Tolerance);
	return Result;
}

bool FQuat::IsNormalized() const
{
	return FMath::Abs(1.f - SizeSquared()) < THRESH_QUAT_NORMALIZED;
}

void FQuat::EnforceShortestArcWith(const FQuat& Other)
{
	if ((*this | Other) < 0.f)
	{
		*this = *this * -1.f;
	}
}

FRotator FQuat::Rotator() const
{
	// sin(pitch) / 2: the Z of the rotated X axis, halved.
	const float SingularityTest = Z * X - W * Y;
	// YawY and YawX are the Y and X of the rotated forward axis, so yaw is its heading in the XY
	// plane.
	const float YawY = 2.f * (W * Z + X * Y);
	const float YawX = (1.f - 2.f * (FMath::Square(Y) + FMath::Square(Z)));
	const float RadToDeg = 180.f / PI;

	FRotator Result;
	Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
	// The threshold corresponds to a pitch of about 89.92 degrees; beyond it the pitch snaps to 90
	// and the ordinary roll formula, whose two arguments both approach zero, is avoided.
	if (SingularityTest < -SingularityThreshold)
	{
		// Looking straight down only roll minus yaw is defined; the yaw keeps the heading.
		Result.Pitch = -90.f;
		Result.Roll = FRotator::NormalizeAxis(Result.Yaw + (2.f * FMath::Atan2(X, W) * RadToDeg));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		// Looking straight up only roll plus yaw is defined.
		Result.Pitch = 90.f;
		// Here X and W are proportional to the sine and cosine of (Roll + Yaw) / 2, so doubling
		// the arctangent gives the sum and subtracting the yaw leaves the roll.
		Result.Roll = FRotator::NormalizeAxis((2.f * FMath::Atan2(X, W) * RadToDeg) - Result.Yaw);
	}
	else
	{
		// A pitch of 30 degrees gives a test value of 0.25, and Asin(0.5) returns the 30.
		Result.Pitch = FMath::Asin(2.f * SingularityTest) * RadToDeg;
		Result.Roll = FMath::Atan2(2.f * (W * X + Y * Z), 1.f - 2.f * (FMath::Square(X) + FMath::Square(Y))) * RadToDeg;
	}
	return Result;
}

FVector FQuat::Euler() const
{
	return Rotator().Euler();
}

FMatrix FQuat::ToMatrix() const
{
	// Doubling one factor up front puts the 2 of the matrix formula into each product below.
	const float X2 = X + X;
	const float Y2 = Y + Y;
	const float Z2 = Z + Z;
	const float XX = X * X2;
	const float XY = X * Y2;
	const float XZ = X * Z2;
	const float YY = Y * Y2;
	const float YZ = Y * Z2;
	const float ZZ = Z * Z2;
	const float WX = W * X2;
	const float WY = W * Y2;
	const float WZ = W * Z2;

	FMatrix M;
	// Row 0 is where +X goes: for 90 degrees about +Z, ZZ and WZ are both 1, so the row is (0, 1,
	// 0).
	M.M[0][0] = 1.f - (YY + ZZ);
	M.M[0][1] = XY + WZ;
	M.M[0][2] = XZ - WY;
	M.M[0][3] = 0.f;
	M.M[1][0] = XY - WZ;
	M.M[1][1] = 1.f - (XX + ZZ);
	M.M[1][2] = YZ + WX;
	M.M[1][3] = 0.f;
	M.M[2][0] = XZ + WY;
	M.M[2][1] = YZ - WX;
	M.M[2][2] = 1.f - (XX + YY);
	M.M[2][3] = 0.f;
	M.M[3][0] = 0.f;
	M.M[3][1] = 0.f;
	M.M[3][2] = 0.f;
	M.M[3][3] = 1.f;
	return M;
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
	Angle = GetAngle();
	Axis = GetRotationAxis();
}

float FQuat::GetAngle() const
{
	// W = -1 gives 2 PI, a full turn, although it is the same rotation as Identity.
	return 2.f * FMath::Acos(W);
}

FVector FQuat::GetRotationAxis() const
{
	// At unit length this is the length of (X, Y, Z). Max stops rounding in W from putting a
	// negative number under the root.
	const float S = FMath::Sqrt(FMath::Max(1.f - (W * W), 0.f));
	if (S >= 0.0001f)
	{
		return FVector(X / S, Y / S, Z / S);
	}
	return FVector(1.f, 0.f, 0.f);
}

float FQuat::AngularDistance(const FQuat& Q) const
{
	const float InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
	// The dot product is the cosine of half the angle between the rotations, and 2d^2 - 1 doubles
	// that angle. Squaring also makes the sign of either quaternion irrelevant.
	return FMath::Acos((2.f * InnerProd * InnerProd) - 1.f);
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized();
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	const float RawCosom = Quat1 | Quat2;
	// Going through -Quat2 when the quaternions lie on opposite hemispheres takes the short way.
	const float Cosom = FMath::Abs(RawCosom);

	float Scale0;
	float Scale1;
	// Nearly equal inputs would divide by a sine close to zero, so they blend linearly instead.
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.f / FMath::Sin(Omega);
		// Halfway from Identity to 90 degrees about +Z, Omega is 45 degrees and both scales are
		// 0.5412, giving W = 0.9239, a 45 degree turn.
		Scale0 = FMath::Sin((1.f - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		Scale0 = 1.0f - Slerp;
		Scale1 = Slerp;
	}
	// Only Quat2 changes sign, so Slerp = 1 can return -Quat2, which is the same rotation.
	Scale1 = RawCosom >= 0.f ? Scale1 : -Scale1;

	return FQuat(
		Scale0 * Quat1.X + Scale1 * Quat2.X,
		Scale0 * Quat1.Y + Scale1 * Quat2.Y,
		Scale0 * Quat1.Z + Scale1 * Quat2.Z,
		Scale0 * Quat1.W + Scale1 * Quat2.W);
}

FQuat FQuat::FastLerp(const FQuat& A, const FQuat& B, float Alpha)
{
	// The sign goes on A, unlike in Slerp_NotNormalized, so the result stays on B's hemisphere.
	const float Bias = (A | B) >= 0.f ? 1.f : -1.f;
	return (B * Alpha) + (A * (Bias * (1.f - Alpha)));
}

namespace
{
	FQuat FindBetweenHelper(const FVector& A, const FVector& B, float NormAB)
	{
		// The cross product has length NormAB * sin and W is NormAB * (1 + cos), whose ratio is
		// the tangent of half the angle. +X to +Y gives (0, 0, 1, 1), normalised to a 90 degree
		// turn without trigonometry.
		float W = NormAB + (A | B);
		FQuat Result;
		// A zero-length input makes both sides 0 and enters here; the all-zero result then
		// normalises to Identity.
		if (W >= 1e-6f * NormAB)
		{
			Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
		}
		else
		{
			// Opposite directions: turn half a circle about any axis perpendicular to A.
			W = 0.f;
			// Using the larger of A.X and A.Y keeps the axis from vanishing; if both are zero, A.Z
			// carries it.
			Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.f, A.X, W) : FQuat(0.f, -A.Z, A.Y, W);
		}
		Result.Normalize();
		return Result;
	}
}

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
	// Passing 1 as the length product is only right for unit inputs.
	return FindBetweenHelper(A, B, 1.f);
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
	const float NormAB = FMath::Sqrt(A.SizeSquared() * B.SizeSquared());
	return FindBetweenHelper(A, B, NormAB);
}

FString FQuat::ToString() const
{
	return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W);
}
