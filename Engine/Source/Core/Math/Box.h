#pragma once

// An axis-aligned box. An invalid box is empty: adding a point or box to it makes it exactly that.

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/Vector.h"

struct FBox
{
	FVector Min;
	FVector Max;
	/** 0 for an empty box. */
	uint8 IsValid;

	// Construction
	/** An empty box. */
	constexpr FBox() : Min(0.f, 0.f, 0.f), Max(0.f, 0.f, 0.f), IsValid(0) {}
	/** An empty box. */
	explicit constexpr FBox(EForceInit) : Min(0.f, 0.f, 0.f), Max(0.f, 0.f, 0.f), IsValid(0) {}
	/** The box from InMin to InMax. */
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	/** The bounds of Count points; empty for none. */
	FBox(const FVector* Points, int32 Count);
	/** The bounds of the points; empty for none. */
	explicit FBox(const TArray<FVector>& Points);
	/** The box centred on Origin reaching Extent along each axis. */
	static FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }
	/** Makes the box empty. */
	void Init();

	// Growing
	/** Grows to contain Other. */
	FBox& operator+=(const FVector& Other);
	/** Grows to contain Other (an empty Other changes nothing). */
	FBox& operator+=(const FBox& Other);
	FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }
	FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }
	/** Exact comparison of corners. */
	bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	bool operator!=(const FBox& Other) const { return !(*this == Other); }
	/** Grown by W on every side. */
	FBox ExpandBy(float W) const { return FBox(Min - FVector(W), Max + FVector(W)); }
	/** Grown by V on every side. */
	FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
	/** Grown by Neg below and Pos above. */
	FBox ExpandBy(const FVector& Neg, const FVector& Pos) const { return FBox(Min - Neg, Max + Pos); }
	/** Moved by Offset. */
	FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }
	/** Moved so that its centre is Destination. */
	FBox MoveTo(const FVector& Destination) const;
	/** The bounds of this box's corners through a transform; empty stays empty. */
	FBox TransformBy(const FTransform& M) const;
	/** The bounds of this box's corners through a matrix; empty stays empty. */
	FBox TransformBy(const FMatrix& M) const;

	// Measures
	FVector GetCenter() const { return (Min + Max) * 0.5f; }
	/** Half the size. */
	FVector GetExtent() const { return (Max - Min) * 0.5f; }
	FVector GetSize() const { return Max - Min; }
	void GetCenterAndExtents(FVector& Center, FVector& Extents) const;
	float GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }

	// Tests
	/** Strictly inside. */
	bool IsInside(const FVector& In) const;
	/** Inside or on a face. */
	bool IsInsideOrOn(const FVector& In) const;
	/** Other entirely strictly inside. */
	bool IsInside(const FBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
	/** Overlapping or touching Other. */
	bool Intersect(const FBox& Other) const;
	/** Overlapping or touching Other in X and Y. */
	bool IntersectXY(const FBox& Other) const;
	/** The common part with Other; empty when they do not intersect. */
	FBox Overlap(const FBox& Other) const;
	/** The point of the box closest to Point. */
	FVector GetClosestPointTo(const FVector& Point) const;
	/** Squared distance from Point to the box, 0 inside. */
	float ComputeSquaredDistanceToPoint(const FVector& Point) const;

	/** "IsValid=%s, Min=(%s), Max=(%s)". */
	FString ToString() const;
};
