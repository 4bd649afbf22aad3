#pragma once

// USplineComponent: a curve through points stored in the component's local space. Each segment runs from one point
// to the next (the last back to the first when the loop is closed) as its start point's type says: a Hermite curve
// with automatic tangents, a straight line, or a constant. Time-based queries spread Duration evenly over the
// segments. Nothing is drawn.

#include "Components/PrimitiveComponent.h"
#include "SplineComponent.generated.h"

/** Which space a spline position, tangent or rotation is given or wanted in. */
UENUM(BlueprintType)
namespace ESplineCoordinateSpace
{
	enum Type : uint8
	{
		Local,
		World
	};
}

/** How the segment that starts at a point runs. */
UENUM(BlueprintType)
namespace ESplinePointType
{
	enum Type : uint8
	{
		/** A straight line to the next point. */
		Linear,
		/** A smooth curve with automatic tangents. */
		Curve,
		/** The point's position until the next point. */
		Constant,
		/** A smooth curve whose automatic tangents never overshoot the neighbouring points. */
		CurveClamped,
		/** A curve that keeps the tangents it has. */
		CurveCustomTangent
	};
}

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USplineComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	USplineComponent() = default;

	/** The time the whole spline takes in the time-based queries. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Duration = 1.f;

	/** Whether a segment joins the last point back to the first. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bClosedLoop = false;

	// Points
	/** Appends a curve point given in either space; it is stored in local space. */
	UFUNCTION(BlueprintCallable)
	void AddSplinePoint(const FVector& Position, ESplineCoordinateSpace::Type CoordinateSpace, bool bUpdateSpline = true);
	/** Removes every point. */
	UFUNCTION(BlueprintCallable)
	void ClearSplinePoints(bool bUpdateSpline = true);
	/** Sets how the segment starting at a point runs; an index out of range does nothing. */
	UFUNCTION(BlueprintCallable)
	void SetSplinePointType(int32 PointIndex, ESplinePointType::Type Type, bool bUpdateSpline = true);
	UFUNCTION(BlueprintCallable)
	int32 GetNumberOfSplinePoints() const { return Points.Num(); }
	/** The tangent leaving a point (change of position per segment); zero for an index out of range. */
	UFUNCTION(BlueprintCallable)
	FVector GetTangentAtSplinePoint(int32 PointIndex, ESplineCoordinateSpace::Type CoordinateSpace) const;
	/** Recomputes the automatic tangents and the length table after changes made without updating. */
	UFUNCTION(BlueprintCallable)
	void UpdateSpline();

	// Queries by time
	/**
	 * The position at a time: the key Time x segments / Duration (clamped to the spline) picks the segment and the
	 * place on it; with constant velocity the time is spread over the length instead. Duration 0 gives the zero
	 * vector; a spline without points gives the component's own location.
	 */
	UFUNCTION(BlueprintCallable)
	FVector GetLocationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace, bool bUseConstantVelocity = false) const;
	/** The rotation that looks along the curve at a time, with the component's up vector as up. */
	UFUNCTION(BlueprintCallable)
	FRotator GetRotationAtTime(float Time, ESplineCoordinateSpace::Type CoordinateSpace, bool bUseConstantVelocity = false) const;

private:
	struct FSplinePoint
	{
		FVector Position = FVector::ZeroVector;
		FVector ArriveTangent = FVector::ZeroVector;
		FVector LeaveTangent = FVector::ZeroVector;
		ESplinePointType::Type Type = ESplinePointType::Curve;
	};

	int32 GetNumberOfSegments() const;
	/** The spline key (0 at the first point, 1 at the second, ...) a time stands for; -1 when there is none. */
	float GetKeyAtTime(float Time, bool bUseConstantVelocity) const;
	FVector GetLocalPositionAtKey(float Key) const;
	FVector GetLocalDirectionAtKey(float Key) const;
	/** The key at a distance along the spline, from the length table. */
	float GetKeyAtDistance(float Distance) const;
	void ComputeAutoTangents();
	void BuildLengthTable();

	TArray<FSplinePoint> Points;
	/** Distance along the spline at evenly spaced keys, SamplesPerSegment a segment. */
	TArray<float> LengthTable;
};
