/*
 * Works on rotations stored as pitch, yaw and roll in degrees. Angles may lie outside one turn, so
 * comparisons wrap them through NormalizeAxis, which builds on ClampAxis. Rotating vectors goes
 * through FRotationMatrix, while inversion goes through FQuat, because the three angles apply in a
 * fixed order and cannot simply be negated.
 */
#include "Math/Rotator.h"

#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Vector.h"

constinit const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FRotator FRotator::MakeFromEuler(const FVector& Euler)
{
	// Euler is ordered (Roll, Pitch, Yaw) but the constructor takes (Pitch, Yaw, Roll).
	return FRotator(Euler.Y, Euler.Z, Euler.X);
}

FRotator FRotator::Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
{
	Pitch += DeltaPitch;
	Yaw += DeltaYaw;
	Roll += DeltaRoll;
	// Changes this rotator and returns a copy of the result; the sums are not wrapped.
	return *this;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

bool FRotator::IsZero() const
{
	// Whole turns count as zero, so a yaw of 720 passes.
	return ClampAxis(Pitch) == 0.f && ClampAxis(Yaw) == 0.f && ClampAxis(Roll) == 0.f;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
	// Wrapping the difference makes 359 and -1 equal, as their gap of 360 becomes 0. The test is
	// per angle, so different angles describing one rotation still compare unequal.
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
		&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

float FRotator::GetManhattanDistance(const FRotator& Rotator) const
{
	// The differences are not wrapped here: yaws of 359 and -1 are 360 apart.
	return FMath::Abs(Yaw - Rotator.Yaw) + FMath::Abs(Pitch - Rotator.Pitch) + FMath::Abs(Roll - Rotator.Roll);
}

FVector FRotator::Vector() const
{
	// Roll turns about the forward axis itself, so it has no effect on this direction.
	float SP, CP, SY, CY;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	// Yaw about +Z, pitch about -Y and roll about +X, composed roll first.
	const float HalfDegToRad = PI / 360.f;
	float SP, CP, SY, CY, SR, CR;
	FMath::SinCos(&SP, &CP, Pitch * HalfDegToRad);
	FMath::SinCos(&SY, &CY, Yaw * HalfDegToRad);
	FMath::SinCos(&SR, &CR, Roll * HalfDegToRad);

	// The product of the three half-angle turns written out. A yaw of 90 alone leaves SY = CY =
	// 0.7071 and gives (0, 0, 0.7071, 0.7071).
	return FQuat(
		CR * SP * SY + SR * CP * CY,
		-CR * SP * CY + SR * CP * SY,
		CR * CP * SY + SR * SP * CY,
		CR * CP * CY - SR * SP * SY);
}

FVector FRotator::Euler() const
{
	return FVector(Roll, Pitch, Yaw);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	// The rows are orthonormal, so the transpose is the inverse.
	return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

FRotator FRotator::Clamp() const
{
	return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
}

FRotator FRotator::GetNormalized() const
{
	FRotator Rot = *this;
	Rot.Normalize();
	return Rot;
}

FRotator FRotator::GetDenormalized() const
{
	return Clamp();
}

void FRotator::Normalize()
{
	Pitch = NormalizeAxis(Pitch);
	Yaw = NormalizeAxis(Yaw);
	Roll = NormalizeAxis(Roll);
}

FRotator FRotator::GetInverse() const
{
	// The result comes back through FQuat::Rotator, so near pitch +-90 the split between yaw and
	// roll follows its rule.
	return Quaternion().Inverse().Rotator();
}

FRotator FRotator::GetEquivalentRotator() const
{
	// The same orientation by other angles: (0, 0, 0) becomes (180, 180, 180), whose quaternion is
	// -Identity. The angles are not wrapped.
	return FRotator(180.0f - Pitch, Yaw + 180.0f, Roll + 180.0f);
}

FRotator FRotator::GridSnap(const FRotator& RotGrid) const
{
	return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
}

float FRotator::GetComponentForAxis(EAxis::Type Axis) const
{
	// Each angle belongs to the axis it turns about: roll to X, pitch to Y, yaw to Z.
	// SetComponentForAxis must use the same pairing.
	switch (Axis)
	{
	case EAxis::X:
		return Roll;
	case EAxis::Y:
		return Pitch;
	case EAxis::Z:
		return Yaw;
	default:
		return 0.f;
	}
}

void FRotator::SetComponentForAxis(EAxis::Type Axis, float Component)
{
	switch (Axis)
	{
	case EAxis::X:
		Roll = Component;
		break;
	case EAxis::Y:
		Pitch = Component;
		break;
	case EAxis::Z:
		Yaw = Component;
		break;
	// Other axis values leave the rotator unchanged, matching the 0 that GetComponentForAxis
	// returns.
	default:
		break;
	}
}

float FRotator::ClampAxis(float Angle)
{
	// (-360, 360) first, then [0, 360); a tiny negative angle would round up to exactly 360.
	Angle = FMath::Fmod(Angle, 360.f);
	// Fmod keeps the sign of its input, so -450 arrives as -90 and becomes 270.
	if (Angle < 0.f)
	{
		Angle += 360.f;
	}
	if (Angle >= 360.f)
	{
		Angle = 0.f;
	}
	return Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
	Angle = ClampAxis(Angle);
	// The result lies in (-180, 180]: 180 stays as it is, while 270 becomes -90.
	if (Angle > 180.f)
	{
		Angle -= 360.f;
	}
	return Angle;
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}
