/*
 * Grows, moves, transforms and queries axis-aligned boxes through their two corners. IsValid
 * separates an empty box from a real one whose corners are both at the origin, so growth checks it
 * before using Min and Max. The point constructors start empty and rely on that growth, and the
 * distance query builds on the closest-point query.
 */
#include "Math/Box.h"

#include "Math/Matrix.h"
#include "Math/Transform.h"

FBox::FBox(const FVector* Points, int32 Count)
	: FBox()
{
	// A Count of zero or less skips the loop and leaves the box empty.
	for (int32 i = 0; i < Count; ++i)
	{
		*this += Points[i];
	}
}

FBox::FBox(const TArray<FVector>& Points)
	: FBox(Points.GetData(), Points.Num())
{
}

void FBox::Init()
{
	Min = FVector::ZeroVector;
	Max = FVector::ZeroVector;
	IsValid = 0;
}

FBox& FBox::operator+=(const FVector& Other)
{
	if (IsValid)
	{
		Min = Min.ComponentMin(Other);
		Max = Max.ComponentMax(Other);
	}
	else
	{
		// The first point replaces the zero corners; merging with them would wrongly pull the
		// origin into the bounds.
		Min = Other;
		Max = Other;
		IsValid = 1;
	}
	return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
	if (IsValid && Other.IsValid)
	{
		Min = Min.ComponentMin(Other.Min);
		Max = Max.ComponentMax(Other.Max);
	}
	else if (Other.IsValid)
	{
		*this = Other;
	}
	return *this;
}

FBox FBox::MoveTo(const FVector& Destination) const
{
	const FVector Offset = Destination - GetCenter();
	return FBox(Min + Offset, Max + Offset);
}

FBox FBox::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FBox FBox::TransformBy(const FMatrix& M) const
{
	// The two-corner constructor marks its result valid, so without this exit an empty box would
	// become a real one.
	if (!IsValid)
	{
		return FBox(ForceInit);
	}
	// The centre moves with the matrix; the extent spreads over the absolute axis rows.
	const FVector Center = GetCenter();
	const FVector Extent = GetExtent();
	const FVector NewCenter = M.TransformPosition(Center);
	// Taking absolute values before summing covers every corner without visiting all eight. With a
	// quarter turn about Z, extent (1, 2, 3) gives (0, 1, 0) + (2, 0, 0) + (0, 0, 3) = (2, 1, 3).
	const FVector NewExtent = (M.GetScaledAxis(EAxis::X) * Extent.X).GetAbs() + (M.GetScaledAxis(EAxis::Y) * Extent.Y).GetAbs() + (M.GetScaledAxis(EAxis::Z) * Extent.Z).GetAbs();
	return FBox(NewCenter - NewExtent, NewCenter + NewExtent);
}

void FBox::GetCenterAndExtents(FVector& Center, FVector& Extents) const
{
	Extents = GetExtent();
	// Reads Extents, so it must follow the line above.
	Center = Min + Extents;
}

bool FBox::IsInside(const FVector& In) const
{
	return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
}

bool FBox::IsInsideOrOn(const FVector& In) const
{
	return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
}

bool FBox::Intersect(const FBox& Other) const
{
	// A gap on one axis is enough to separate the boxes; the strict comparison lets touching faces
	// count as intersecting.
	if (Min.X > Other.Max.X || Other.Min.X > Max.X)
	{
		return false;
	}
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y)
	{
		return false;
	}
	if (Min.Z > Other.Max.Z || Other.Min.Z > Max.Z)
	{
		return false;
	}
	return true;
}

bool FBox::IntersectXY(const FBox& Other) const
{
	if (Min.X > Other.Max.X || Other.Min.X > Max.X)
	{
		return false;
	}
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y)
	{
		return false;
	}
	return true;
}

FBox FBox::Overlap(const FBox& Other) const
{
	if (!Intersect(Other))
	{
		return FBox(ForceInit);
	}
	// Boxes that only touch give a valid box of zero thickness: X ranges 0 to 2 and 2 to 5 share 2
	// to 2.
	return FBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
}

FVector FBox::GetClosestPointTo(const FVector& Point) const
{
	return FVector(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y), FMath::Clamp(Point.Z, Min.Z, Max.Z));
}

float FBox::ComputeSquaredDistanceToPoint(const FVector& Point) const
{
	// A point inside clamps to itself and gives 0; one at X = 13 beside a face at X = 10 gives 9.
	return (GetClosestPointTo(Point) - Point).SizeSquared();
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
}
