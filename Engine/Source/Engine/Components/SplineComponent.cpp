/*
 * Evaluates a curve through local-space points and turns a time into a location or rotation on it.
 * UpdateSpline derives the tangents and a distance table from Points, and queries read these
 * without recomputing them. A query maps time to a key, whose whole part picks the segment and
 * whose fraction is the place on it, then evaluates that segment. After edits with bUpdateSpline
 * false, or a change of bClosedLoop, UpdateSpline must run before the next query.
 */
#include "Components/SplineComponent.h"

#include "Math/RotationMatrix.h"
#include "Math/UnrealMathUtility.h"

namespace
{
	/** Samples per segment of the length table behind constant-velocity queries. */
	constexpr int32 SamplesPerSegment = 16;

	/** The curve tangent of one axis at a point that never overshoots its neighbours: zero at a peak or trough,
	 *  and at most three times the smaller neighbouring slope otherwise. */
	float ClampTangentAxis(float Tangent, float FromPrevious, float ToNext)
	{
		// Slopes of opposite sign, such as 4 then -2, mark a peak or trough. An open end passes 0
		// for its missing side, so it gets a zero tangent too.
		if (FromPrevious * ToNext <= 0.f)
		{
			return 0.f;
		}
		// Slopes 1 and 10 average to 5.5, which is cut to 3.
		const float Limit = 3.f * FMath::Min(FMath::Abs(FromPrevious), FMath::Abs(ToNext));
		return FMath::Clamp(Tangent, -Limit, Limit);
	}
}

// Points

void USplineComponent::AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline)
{
	FSplinePoint& Point = Points.Emplace_GetRef();
	Point.Position = CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().InverseTransformPosition(Position) : Position;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::ClearSplinePoints(bool bUpdateSpline)
{
	Points.Reset();
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

void USplineComponent::SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline)
{
	if (!Points.IsValidIndex(PointIndex))
	{
		return;
	}
	Points[PointIndex].Type = Type;
	if (bUpdateSpline)
	{
		UpdateSpline();
	}
}

FVector USplineComponent::GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const
{
	if (!Points.IsValidIndex(PointIndex))
	{
		return FVector::ZeroVector;
	}
	const FVector& Tangent = Points[PointIndex].LeaveTangent;
	return CoordinateSpace == ESplineCoordinateSpace::World ? GetComponentTransform().TransformVector(Tangent) : Tangent;
}

void USplineComponent::UpdateSpline()
{
	// Tangents come first because the length table samples the curve they shape.
	ComputeAutoTangents();
	BuildLengthTable();
}

void USplineComponent::ComputeAutoTangents()
{
	const int32 Num = Points.Num();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		FSplinePoint& Point = Points[Index];
		// Open ends use themselves as the missing neighbour, one key away.
		const bool bWrap = bClosedLoop && Num > 1;
		const int32 PreviousIndex = Index > 0 ? Index - 1 : (bWrap ? Num - 1 : Index);
		const int32 NextIndex = Index < Num - 1 ? Index + 1 : (bWrap ? 0 : Index);
		const FVector FromPrevious = Point.Position - Points[PreviousIndex].Position;
		const FVector ToNext = Points[NextIndex].Position - Point.Position;
		// 2 inside or on a loop, 1 at an open end, 0 for a lone point. Curve points at 0, 10 and
		// 40 on one axis get 10 / 1 = 10 at the first and (10 + 30) / 2 = 20 at the second.
		const float KeySpan = static_cast<float>((PreviousIndex != Index ? 1 : 0) + (NextIndex != Index ? 1 : 0));

		FVector Tangent = Point.LeaveTangent;
		switch (Point.Type)
		{
		case ESplinePointType::Curve:
		case ESplinePointType::CurveClamped:
			Tangent = KeySpan > 0.f ? (FromPrevious + ToNext) / KeySpan : FVector::ZeroVector;
			if (Point.Type == ESplinePointType::CurveClamped)
			{
				Tangent.X = ClampTangentAxis(Tangent.X, FromPrevious.X, ToNext.X);
				Tangent.Y = ClampTangentAxis(Tangent.Y, FromPrevious.Y, ToNext.Y);
				Tangent.Z = ClampTangentAxis(Tangent.Z, FromPrevious.Z, ToNext.Z);
			}
			break;
		case ESplinePointType::Linear:
			// The linear segment itself ignores this tangent, but a curve segment arriving at the
			// point uses it. The last point of an open spline takes the direction it was reached
			// from.
			Tangent = NextIndex != Index ? ToNext : FromPrevious;
			break;
		case ESplinePointType::Constant:
			Tangent = FVector::ZeroVector;
			break;
		case ESplinePointType::CurveCustomTangent:
			// The stored leave tangent is kept, and copied to the arriving side below.
			break;
		}
		Point.ArriveTangent = Tangent;
		Point.LeaveTangent = Tangent;
	}
}

// Sums straight chords between samples, so entry i holds the distance at key i / 16; two segments
// give 33 entries. The table stays empty without a segment.
void USplineComponent::BuildLengthTable()
{
	LengthTable.Reset();
	const int32 Segments = GetNumberOfSegments();
	if (Segments <= 0)
	{
		return;
	}
	LengthTable.Add(0.f);
	FVector Previous = GetLocalPositionAtKey(0.f);
	for (int32 Sample = 1; Sample <= Segments * SamplesPerSegment; ++Sample)
	{
		const FVector Current = GetLocalPositionAtKey(static_cast<float>(Sample) / SamplesPerSegment);
		LengthTable.Add(LengthTable.Last() + FVector::Dist(Previous, Current));
		Previous = Current;
	}
}

// Queries by time

int32 USplineComponent::GetNumberOfSegments() const
{
	const int32 Num = Points.Num();
	return bClosedLoop ? Num : FMath::Max(Num - 1, 0);
}

// Callers rule out a Duration of 0 before this divides by it. With 2 segments and Duration 4, time
// 3 gives key 1.5.
float USplineComponent::GetKeyAtTime(float Time, bool bUseConstantVelocity) const
{
	const int32 Segments = GetNumberOfSegments();
	const float Fraction = Time / Duration;
	if (bUseConstantVelocity && LengthTable.Num() > 1)
	{
		return GetKeyAtDistance(Fraction * LengthTable.Last());
	}
	return FMath::Clamp(Fraction * static_cast<float>(Segments), 0.f, static_cast<float>(Segments));
}

float USplineComponent::GetKeyAtDistance(float Distance) const
{
	const float Clamped = FMath::Clamp(Distance, 0.f, LengthTable.Last());
	for (int32 Sample = 1; Sample < LengthTable.Num(); ++Sample)
	{
		// The first entry at or past the distance closes the interval: with entries 0, 10, 20,
		// distance 15 stops at sample 2 with Alpha 0.5, which gives key 1.5 / 16.
		if (LengthTable[Sample] >= Clamped)
		{
			const float Span = LengthTable[Sample] - LengthTable[Sample - 1];
			// Samples at the same place make a span of 0, as on a lone point in a closed loop.
			const float Alpha = Span > 0.f ? (Clamped - LengthTable[Sample - 1]) / Span : 0.f;
			return (static_cast<float>(Sample - 1) + Alpha) / SamplesPerSegment;
		}
	}
	return static_cast<float>(GetNumberOfSegments());
}

FVector USplineComponent::GetLocalPositionAtKey(float Key) const
{
	const int32 Num = Points.Num();
	const int32 Segments = GetNumberOfSegments();
	if (Segments <= 0)
	{
		// A lone open point has no segment. Callers make sure that at least one point exists.
		return Points[0].Position;
	}
	// A key equal to Segments, the very end, stays on the last segment with Alpha 1 instead of
	// starting one that does not exist.
	const int32 Segment = FMath::Min(FMath::FloorToInt(Key), Segments - 1);
	const float Alpha = Key - static_cast<float>(Segment);
	const FSplinePoint& Start = Points[Segment];
	// The modulo leads the last point of a closed loop back to point 0.
	const FSplinePoint& End = Points[(Segment + 1) % Num];
	switch (Start.Type)
	{
	case ESplinePointType::Linear:
		return FMath::Lerp(Start.Position, End.Position, Alpha);
	case ESplinePointType::Constant:
		return Alpha < 1.f ? Start.Position : End.Position;
	default:
	{
		// Cubic Hermite basis.
		const float A2 = Alpha * Alpha;
		const float A3 = A2 * Alpha;
		return Start.Position * (2.f * A3 - 3.f * A2 + 1.f) + Start.LeaveTangent * (A3 - 2.f * A2 + Alpha)
			+ End.ArriveTangent * (A3 - A2) + End.Position * (-2.f * A3 + 3.f * A2);
	}
	}
}

FVector USplineComponent::GetLocalDirectionAtKey(float Key) const
{
	const int32 Num = Points.Num();
	const int32 Segments = GetNumberOfSegments();
	if (Segments <= 0)
	{
		return FVector::ZeroVector;
	}
	const int32 Segment = FMath::Min(FMath::FloorToInt(Key), Segments - 1);
	const float Alpha = Key - static_cast<float>(Segment);
	const FSplinePoint& Start = Points[Segment];
	const FSplinePoint& End = Points[(Segment + 1) % Num];
	if (Start.Type == ESplinePointType::Linear || Start.Type == ESplinePointType::Constant)
	{
		// A constant segment does not move, yet the line to the next point still gives a direction
		// to look along.
		return End.Position - Start.Position;
	}
	const float A2 = Alpha * Alpha;
	// Derivative of the Hermite position by Alpha, not normalised.
	return Start.Position * (6.f * A2 - 6.f * Alpha) + Start.LeaveTangent * (3.f * A2 - 4.f * Alpha + 1.f)
		+ End.ArriveTangent * (3.f * A2 - 2.f * Alpha) + End.Position * (-6.f * A2 + 6.f * Alpha);
}

FVector USplineComponent::GetLocationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace, bool bUseConstantVelocity) const
{
	if (Duration == 0.f)
	{
		return FVector::ZeroVector;
	}
	const bool bWorld = CoordinateSpace == ESplineCoordinateSpace::World;
	if (Points.Num() == 0)
	{
		return bWorld ? GetComponentLocation() : FVector::ZeroVector;
	}
	const FVector Local = GetLocalPositionAtKey(GetKeyAtTime(Time, bUseConstantVelocity));
	return bWorld ? GetComponentTransform().TransformPosition(Local) : Local;
}

FRotator USplineComponent::GetRotationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace, bool bUseConstantVelocity) const
{
	const bool bWorld = CoordinateSpace == ESplineCoordinateSpace::World;
	FVector Direction = FVector::ZeroVector;
	if (Duration != 0.f && Points.Num() > 0)
	{
		Direction = GetLocalDirectionAtKey(GetKeyAtTime(Time, bUseConstantVelocity));
	}
	const FTransform Transform = GetComponentTransform();
	const FVector Up = bWorld ? Transform.TransformVectorNoScale(FVector::UpVector) : FVector::UpVector;
	if (bWorld)
	{
		Direction = Transform.TransformVector(Direction);
	}
	// Covers zero duration, no points, a lone point and places where the curve stands still: no
	// direction exists to build a rotation from.
	if (Direction.IsNearlyZero())
	{
		return bWorld ? GetComponentRotation() : FRotator::ZeroRotator;
	}
	return FRotationMatrix::MakeFromXZ(Direction, Up).Rotator();
}
