#pragma once

// USphereComponent: a sphere shape, radius 32 unless set.

#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent() = default;

	/** Radius in the component's own space. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SphereRadius = 32.f;

	/** Sets the radius; overlaps refresh when asked and the collision scene is up. */
	UFUNCTION(BlueprintCallable)
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
	/** Sets the radius without any refresh (constructors). */
	void InitSphereRadius(float InSphereRadius) { SphereRadius = InSphereRadius; }

	/** The radius times the smallest absolute axis of the world scale. */
	UFUNCTION(BlueprintCallable)
	float GetScaledSphereRadius() const;
	UFUNCTION(BlueprintCallable)
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	// Overrides
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
	void GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const override;
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
};
