#pragma once

// USplineMeshComponent: a static mesh meant to be bent along one spline segment, from a start to an end position
// with their tangents and cross-section scales. Nothing is drawn, so the segment is data; and since the mesh's
// shape cannot follow the segment here, a spline mesh has no collision.

#include "Components/StaticMeshComponent.h"
#include "Math/Vector2D.h"
#include "SplineMeshComponent.generated.h"

/** The mesh axis that is laid along the segment. */
UENUM(BlueprintType)
namespace ESplineMeshAxis
{
	enum Type : uint8
	{
		X,
		Y,
		Z
	};
}

/** The segment a spline mesh follows, in the component's space. */
USTRUCT(BlueprintType)
struct ENGINE_API FSplineMeshParams
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector StartPos = FVector::ZeroVector;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector StartTangent = FVector::ZeroVector;
	/** The cross-section's scale at the start. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D StartScale = FVector2D(1.f, 1.f);
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector EndPos = FVector::ZeroVector;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector EndTangent = FVector::ZeroVector;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector2D EndScale = FVector2D(1.f, 1.f);
};

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USplineMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	USplineMeshComponent() = default;

	/** The segment the mesh follows. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSplineMeshParams SplineParams;

	/** Which mesh axis runs along the segment. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TEnumAsByte<ESplineMeshAxis::Type> ForwardAxis = ESplineMeshAxis::X;

	/** The part of the mesh (along the forward axis) that is stretched over the segment; both 0 mean all of it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SplineBoundaryMin = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SplineBoundaryMax = 0.f;

	/** Sets the segment's ends and tangents. */
	UFUNCTION(BlueprintCallable)
	void SetStartAndEnd(FVector StartPos, FVector StartTangent, FVector EndPos, FVector EndTangent, bool bUpdateMesh = true);
	/** Sets the cross-section's scale at the start. */
	UFUNCTION(BlueprintCallable)
	void SetStartScale(FVector2D StartScale = FVector2D(1.f, 1.f), bool bUpdateMesh = true);
	/** Sets the cross-section's scale at the end. */
	UFUNCTION(BlueprintCallable)
	void SetEndScale(FVector2D EndScale = FVector2D(1.f, 1.f), bool bUpdateMesh = true);

	/** None: a bent mesh's collision would sit where the straight mesh is. */
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
};
