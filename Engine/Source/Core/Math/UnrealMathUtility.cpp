/*
 * Supplies the scalar, vector and rotation helpers that need more than a header one-liner: angle
 * wrapping, range mapping, smoothing toward a target, random draws and line geometry. The InterpTo
 * functions cover a share of the remaining distance per call, while the ConstantTo ones take a
 * step of limited size; they keep no state, so the caller passes the last result back in as
 * Current. The random helpers draw through Rand, so from a repeatable source the number and order
 * of draws decide the results. Angle helpers lean on FRotator's wrapping to turn the short way.
 */
#include "Math/UnrealMathUtility.h"

#include "Logging/LogMacros.h"
#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/Quat.h"
#include "Math/RandomSource.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

namespace
{
	/** Rejection attempts before VRand gives up; only a scripted source that repeats a bad value gets there. */
	constexpr int32 MaxVRandAttempts = 64;

	/** Dir turned by Phi about its right axis, then by Theta about itself (both radians), normalised. */
	FVector RotateWithinCone(const FVector& Dir, float Theta, float Phi)
	{
		// The frame's X is Dir's direction and its Y a perpendicular to tilt about.
		const FMatrix ConeFrame = FRotationMatrix(Dir.Rotation());
		const FVector DirZ = ConeFrame.GetScaledAxis(EAxis::X);
		const FVector DirY = ConeFrame.GetScaledAxis(EAxis::Y);

		// The tilt must come first, because spinning Dir about itself would change nothing. Phi
		// becomes the angle from Dir and Theta the side it leans to.
		FVector Result = Dir.RotateAngleAxis(Phi * 180.f / PI, DirY);
		Result = Result.RotateAngleAxis(Theta * 180.f / PI, DirZ);
		return Result.GetSafeNormal();
	}
}

FRotator FMath::LerpRotator(const FRotator& A, const FRotator& B, float Alpha)
{
	// Normalising the difference takes the short way: from 350 to 10 it is 20, not -340, so half
	// way is 360. The sum itself is not wrapped.
	return A + (B - A).GetNormalized() * Alpha;
}

FQuat FMath::LerpQuat(const FQuat& A, const FQuat& B, float Alpha)
{
	return FQuat::Slerp(A, B, Alpha);
}

float FMath::Fmod(float X, float Y)
{
	if (Abs(Y) <= SMALL_NUMBER)
	{
		UE_LOG(LogCore, Warning, TEXT("FMath::Fmod(X=%g, Y=%g): Y is zero or very small, returning 0"), X, Y);
		return 0.f;
	}
	// Truncation toward zero gives the result the sign of X: Fmod(-7, 3) is -7 + 6 = -1.
	const float Quotient = TruncToFloat(X / Y);
	float IntPortion = Y * Quotient;
	// Rounding in the quotient must not flip the sign of the result.
	if (Abs(IntPortion) > Abs(X))
	{
		IntPortion = X;
	}
	return X - IntPortion;
}

float FMath::GridSnap(float Location, float Grid)
{
	// A zero grid means no snapping and would otherwise divide by zero.
	if (Grid == 0.f)
	{
		return Location;
	}
	// Adding half a cell before the floor rounds to nearest, with ties going up: on a grid of 10,
	// 25 gives 30 and -25 gives -20.
	return FloorToFloat((Location + 0.5f * Grid) / Grid) * Grid;
}

float FMath::UnwindDegrees(float A)
{
	// The remainder first, so huge angles do not loop for ever.
	if (A > 180.f || A < -180.f)
	{
		A = fmodf(A, 360.f);
	}
	// After the remainder one turn suffices: 550 becomes 190, then -170. Both 180 and -180 are
	// left as they are.
	while (A > 180.f)
	{
		A -= 360.f;
	}
	while (A < -180.f)
	{
		A += 360.f;
	}
	return A;
}

float FMath::UnwindRadians(float A)
{
	if (A > PI || A < -PI)
	{
		// Same scheme as UnwindDegrees; the remainder bounds the loops below.
		A = fmodf(A, TWO_PI);
	}
	while (A > PI)
	{
		A -= TWO_PI;
	}
	while (A < -PI)
	{
		A += TWO_PI;
	}
	return A;
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	// The allowed arc runs upward from Min to Max, across the wrap if need be. For 350 to 10 the
	// half width is 10 and the centre 0, so an angle of 30 is 30 off centre and returns 10.
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);

	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}

float FMath::FindDeltaAngleDegrees(float A1, float A2)
{
	float Delta = A2 - A1;
	// Corrects by a single turn, so the inputs should lie within the same turn or so: 170 to -170
	// gives -340, then 20.
	if (Delta > 180.0f)
	{
		Delta = Delta - 360.0f;
	}
	else if (Delta < -180.0f)
	{
		Delta = Delta + 360.0f;
	}
	return Delta;
}

float FMath::FindDeltaAngleRadians(float A1, float A2)
{
	float Delta = A2 - A1;
	// One turn of correction at most, as in FindDeltaAngleDegrees.
	if (Delta > PI)
	{
		Delta = Delta - TWO_PI;
	}
	else if (Delta < -PI)
	{
		Delta = Delta + TWO_PI;
	}
	return Delta;
}

float FMath::FixedTurn(float InCurrent, float InDesired, float DeltaRate)
{
	if (DeltaRate == 0.f)
	{
		return FRotator::ClampAxis(InCurrent);
	}
	// A full turn or more reaches whatever target is given.
	if (DeltaRate >= 360.f)
	{
		return FRotator::ClampAxis(InDesired);
	}

	float Result = FRotator::ClampAxis(InCurrent);
	InCurrent = Result;
	InDesired = FRotator::ClampAxis(InDesired);
	// The sign of DeltaRate is dropped; the direction comes from the shorter way round.
	const float Rate = Abs(DeltaRate);

	if (InCurrent > InDesired)
	{
		// Under 180 apart the direct way is shorter, otherwise the way across 0. From 350 to 10 at
		// rate 5 the gap is 340, so the angle rises by Min(20, 5) to 355. Min stops the turn at
		// the target.
		if (InCurrent - InDesired < 180.f)
		{
			Result -= Min(InCurrent - InDesired, Rate);
		}
		else
		{
			Result += Min(InDesired + 360.f - InCurrent, Rate);
		}
	}
	else
	{
		if (InDesired - InCurrent < 180.f)
		{
			Result += Min(InDesired - InCurrent, Rate);
		}
		else
		{
			Result -= Min(InCurrent + 360.f - InDesired, Rate);
		}
	}
	// A step across the wrap can leave the range: 350 + 15 = 365 becomes 5.
	return FRotator::ClampAxis(Result);
}

float FMath::GetRangePct(float MinValue, float MaxValue, float Value)
{
	const float Divisor = MaxValue - MinValue;
	// An empty range acts as a step at MaxValue instead of dividing by zero.
	if (IsNearlyZero(Divisor))
	{
		return (Value >= MaxValue) ? 1.f : 0.f;
	}
	// Not clamped: 25 in 10 to 20 gives 1.5. A reversed range works too, as both signs flip.
	return (Value - MinValue) / Divisor;
}

float FMath::GetRangePct(const FVector2D& Range, float Value)
{
	return GetRangePct(Range.X, Range.Y, Value);
}

float FMath::GetRangeValue(const FVector2D& Range, float Pct)
{
	return Lerp(Range.X, Range.Y, Pct);
}

float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	// Clamping the fraction, not the output, also works when OutputRange descends. Mapping 0..10
	// to 100..200, 15 gives 200 here and 250 in the unclamped version.
	const float ClampedPct = Clamp(GetRangePct(InputRange, Value), 0.f, 1.f);
	return GetRangeValue(OutputRange, ClampedPct);
}

float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	return GetRangeValue(OutputRange, GetRangePct(InputRange, Value));
}

float FMath::SmoothStep(float A, float B, float X)
{
	if (X < A)
	{
		return 0.0f;
	}
	// Together with the test above this returns before the division when A equals B.
	if (X >= B)
	{
		return 1.0f;
	}
	const float InterpFraction = (X - A) / (B - A);
	// The cubic 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 gives 0.15625.
	return InterpFraction * InterpFraction * (3.0f - 2.0f * InterpFraction);
}

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less means no smoothing, so it jumps to the target.
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float Dist = Target - Current;
	// Ends the tail, since moving by a fraction would only creep closer.
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	// The clamp prevents overshoot on long frames. From 0 to 100 at speed 5, a step of 0.1 s moves
	// 50 and the next 25. Two steps of 0.05 s reach 43.75, so the result depends on the frame
	// rate.
	const float DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	const float Step = InterpSpeed * DeltaTime;
	// Once the rest is smaller than Step it is covered whole. Unlike in FInterpTo, a speed of zero
	// holds still.
	return Current + Clamp(Dist, -Step, Step);
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// One factor scales the whole vector, so the path is a straight line.
	const FVector DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const float DeltaM = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;

	// Limits the length rather than each axis, so diagonals are no faster: (3, 4, 0) away with
	// MaxStep 1 moves (0.6, 0.8, 0). Past both tests DeltaM is above zero, so the division is
	// defined.
	if (DeltaM > MaxStep)
	{
		if (MaxStep > 0.f)
		{
			const FVector DeltaN = Delta / DeltaM;
			return Current + DeltaN * MaxStep;
		}
		return Current;
	}
	return Target;
}

FVector2D FMath::Vector2DInterpTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FVector2D Dist = Target - Current;
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	const FVector2D DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

FVector2D FMath::Vector2DInterpConstantTo(const FVector2D& Current, const FVector2D& Target, float DeltaTime, float InterpSpeed)
{
	const FVector2D Delta = Target - Current;
	const float DeltaM = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;

	// Same rule as VInterpConstantTo: a non-positive step stays put, and a step that covers the
	// distance returns Target exactly.
	if (DeltaM > MaxStep)
	{
		if (MaxStep > 0.f)
		{
			const FVector2D DeltaN = Delta / DeltaM;
			return Current + DeltaN * MaxStep;
		}
		return Current;
	}
	return Target;
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	// Tested before the speed, so a frame with no elapsed time holds still even where a
	// non-positive speed would jump.
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	// Wrapped per axis to turn the short way: yaw 170 to -170 is +20.
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	const FRotator DeltaMove = Delta * Clamp(DeltaInterpSpeed, 0.f, 1.f);
	return (Current + DeltaMove).GetNormalized();
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	const FRotator DeltaMove = (Target - Current).GetNormalized();
	FRotator Result = Current;
	// Each axis is limited on its own, so they can arrive at different times: with a step of 10, a
	// pitch of 10 is done in one call and a yaw of 90 in nine.
	Result.Pitch += Clamp(DeltaMove.Pitch, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Yaw += Clamp(DeltaMove.Yaw, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Roll += Clamp(DeltaMove.Roll, -DeltaInterpSpeed, DeltaInterpSpeed);
	return Result.GetNormalized();
}

FQuat FMath::QInterpTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	if (Current.Equals(Target))
	{
		return Target;
	}
	// The fraction applies to the arc still left, so the turn slows as it nears Target.
	return FQuat::Slerp(Current, Target, Clamp(InterpSpeed * DeltaTime, 0.f, 1.f));
}

FQuat FMath::QInterpConstantTo(const FQuat& Current, const FQuat& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	if (Current.Equals(Target))
	{
		return Target;
	}
	const float DeltaInterpSpeed = Clamp(DeltaTime * InterpSpeed, 0.f, TWO_PI);
	const float AngularDistance = Max(SMALL_NUMBER, Target.AngularDistance(Current));
	// Turns a step in radians into a fraction of the remaining arc: 1 radian away at speed 2 and
	// 0.1 s gives 0.2, then 0.2 / 0.8 = 0.25 on the next call. The Max above keeps the divisor
	// from zero.
	const float Alpha = Clamp(DeltaInterpSpeed / AngularDistance, 0.f, 1.f);
	return FQuat::Slerp(Current, Target, Alpha);
}

FLinearColor FMath::CInterpTo(const FLinearColor& Current, const FLinearColor& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FLinearColor Dist = Target - Current;
	// Alpha counts as well, so a fade in alpha alone is not cut short.
	const float DistSquared = Square(Dist.R) + Square(Dist.G) + Square(Dist.B) + Square(Dist.A);
	if (DistSquared < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	const FLinearColor DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

int32 FMath::Rand()
{
	return FRandomContext::Get().Next();
}

float FMath::FRand()
{
	return static_cast<float>(Rand()) / static_cast<float>(CM_RAND_MAX);
}

float FMath::FRandRange(float InMin, float InMax)
{
	return InMin + (InMax - InMin) * FRand();
}

int32 FMath::RandHelper(int32 A)
{
	// Min covers a draw of exactly 1, which would return A itself. A non-positive A returns 0
	// without drawing.
	return A > 0 ? Min(TruncToInt(FRand() * static_cast<float>(A)), A - 1) : 0;
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	// Both ends are included, and the count must fit in int32. If Max is below Min, RandHelper
	// returns 0 and the result is Min.
	const int32 Range = (Max - Min) + 1;
	return Min + RandHelper(Range);
}

bool FMath::RandBool()
{
	return RandRange(0, 1) == 1;
}

FVector FMath::VRand()
{
	FVector Result;
	float L = 0.f;
	for (int32 Attempt = 0; Attempt < MaxVRandAttempts; ++Attempt)
	{
		Result.X = FRand() * 2.f - 1.f;
		Result.Y = FRand() * 2.f - 1.f;
		Result.Z = FRand() * 2.f - 1.f;
		L = Result.SizeSquared();
		// Points outside the unit ball are rejected because the cube's corners would favour
		// diagonals. Those near the centre are rejected because scaling them up magnifies
		// rounding.
		if (L <= 1.0f && L >= KINDA_SMALL_NUMBER)
		{
			return Result * (1.0f / Sqrt(L));
		}
	}
	// After the last attempt its sample is normalised even if outside the ball, or X is used if it
	// was too short.
	return L >= KINDA_SMALL_NUMBER ? Result * (1.0f / Sqrt(L)) : FVector(1.f, 0.f, 0.f);
}

FVector FMath::VRandCone(const FVector& Dir, float ConeHalfAngleRad)
{
	// An empty cone returns the axis without drawing random numbers.
	if (ConeHalfAngleRad <= 0.f)
	{
		return Dir.GetSafeNormal();
	}
	const float RandU = FRand();
	const float RandV = FRand();

	// Uniform on the sphere, then the polar angle folded into the cone.
	const float Theta = 2.f * PI * RandU;
	// A uniform cosine, not a uniform angle, gives equal areas equal weight.
	float Phi = Acos((2.f * RandV) - 1.f);
	// Folding takes the remainder: with a half angle of 0.5, 1.2 becomes 0.2.
	Phi = Fmod(Phi, ConeHalfAngleRad);
	return RotateWithinCone(Dir, Theta, Phi);
}

FVector FMath::VRandCone(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad)
{
	if (VerticalConeHalfAngleRad <= 0.f || HorizontalConeHalfAngleRad <= 0.f)
	{
		return Dir.GetSafeNormal();
	}
	const float RandU = FRand();
	const float RandV = FRand();

	const float Theta = 2.f * PI * RandU;
	float Phi = Acos((2.f * RandV) - 1.f);

	// The half angle of the ellipse in the azimuth's direction.
	float ConeHalfAngle = Square(Cos(Theta) / VerticalConeHalfAngleRad) + Square(Sin(Theta) / HorizontalConeHalfAngleRad);
	// Up to here the variable holds one over the squared half angle. Theta 0 gives the vertical
	// half angle, since the tilt starts in the vertical plane, and a quarter turn gives the
	// horizontal one.
	ConeHalfAngle = Sqrt(1.f / ConeHalfAngle);

	Phi = Fmod(Phi, ConeHalfAngle);
	return RotateWithinCone(Dir, Theta, Phi);
}

FVector FMath::RandPointInBox(const FBox& Box)
{
	FVector Result;
	// Draws in X, Y, Z order; a flat axis still uses up a draw.
	Result.X = FRandRange(Box.Min.X, Box.Max.X);
	Result.Y = FRandRange(Box.Min.Y, Box.Max.Y);
	Result.Z = FRandRange(Box.Min.Z, Box.Max.Z);
	return Result;
}

FVector FMath::GetReflectionVector(const FVector& Direction, const FVector& SurfaceNormal)
{
	const FVector Normal = SurfaceNormal.GetSafeNormal();
	// Reverses the part along the normal and keeps the length: (1, -1, 0) off (0, 1, 0) has dot -1
	// and gives (1, 1, 0).
	return Direction - 2.f * (Direction | Normal) * Normal;
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal)
{
	// The normal's length cancels, so it need not be unit. The line must not run parallel to the
	// plane, or the divisor is zero. The hit may lie beyond either point, as the fraction is not
	// clamped.
	return Point1 + (Point2 - Point1) * (((PlaneOrigin - Point1) | PlaneNormal) / ((Point2 - Point1) | PlaneNormal));
}

float FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin, FVector& OutClosestPoint)
{
	const FVector SafeDir = Direction.GetSafeNormal();
	// The dot is a distance along the line only because SafeDir is unit length.
	OutClosestPoint = Origin + (SafeDir * ((Point - Origin) | SafeDir));
	return (OutClosestPoint - Point).Size();
}

float FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin)
{
	FVector ClosestPoint;
	return PointDistToLine(Point, Direction, Origin, ClosestPoint);
}

FVector FMath::ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	const FVector Segment = EndPoint - StartPoint;
	const FVector VectToPoint = Point - StartPoint;

	const float Dot1 = VectToPoint | Segment;
	// Also catches a zero-length segment, whose dot is 0, before the division below.
	if (Dot1 <= 0.f)
	{
		return StartPoint;
	}
	const float Dot2 = Segment | Segment;
	if (Dot2 <= Dot1)
	{
		return EndPoint;
	}
	// Both early returns leave a fraction between 0 and 1: for (4, 3, 0) against (0, 0, 0) to (10,
	// 0, 0) it is 40 / 100, giving (4, 0, 0).
	return StartPoint + Segment * (Dot1 / Dot2);
}

float FMath::PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	return (Point - ClosestPointOnSegment(Point, StartPoint, EndPoint)).Size();
}

FVector FMath::ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const float A = (LineStart - Point) | (LineEnd - LineStart);
	const float B = (LineEnd - LineStart).SizeSquared();
	// Coinciding points define no direction, so the start stands in for the line.
	if (B < SMALL_NUMBER)
	{
		return LineStart;
	}
	// Negated because A is measured from Point back to LineStart. T is not clamped, so the result
	// may lie beyond either end, unlike in ClosestPointOnSegment.
	const float T = -A / B;
	return LineStart + (T * (LineEnd - LineStart));
}
