#pragma once

// UCapsuleComponent: an upright capsule shape, radius 22 and half height 44 unless set. The half height counts the
// hemispheres, so it is never below the radius.

#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent() = default;

	/** Half the full height, hemispheres included, in the component's own space. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleHalfHeight = 44.f;

	/** Radius in the component's own space. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float CapsuleRadius = 22.f;

	// Setters: the half height stored is max(0, half height, radius)
	/** Sets both; overlaps refresh when asked and the collision scene is up. */
	UFUNCTION(BlueprintCallable)
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable)
	void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true);
	UFUNCTION(BlueprintCallable)
	void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true);
	/** Sets both without any refresh (constructors). */
	void InitCapsuleSize(float InRadius, float InHalfHeight);

	// Getters: scaled ones use the smallest absolute axis of the world scale
	UFUNCTION(BlueprintCallable)
	float GetScaledCapsuleRadius() const;
	UFUNCTION(BlueprintCallable)
	float GetScaledCapsuleHalfHeight() const;
	/** The scaled half height of the cylinder part alone. */
	UFUNCTION(BlueprintCallable)
	float GetScaledCapsuleHalfHeight_WithoutHemisphere() const;
	UFUNCTION(BlueprintCallable)
	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;
	UFUNCTION(BlueprintCallable)
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	UFUNCTION(BlueprintCallable)
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	void GetUnscaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const;

	// Overrides
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
	void GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const override;
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
};
