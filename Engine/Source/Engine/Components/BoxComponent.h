#pragma once

// UBoxComponent: a box shape given by its half size, 32 on each axis unless set.

#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent() = default;

	/** Half size per axis in the component's own space. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector BoxExtent = FVector(32.f, 32.f, 32.f);

	/** Sets the half size; overlaps refresh when asked and the collision scene is up. */
	UFUNCTION(BlueprintCallable)
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	/** Sets the half size without any refresh (constructors). */
	void InitBoxExtent(const FVector& InBoxExtent) { BoxExtent = InBoxExtent; }

	/** The half size times the absolute world scale, per axis. */
	UFUNCTION(BlueprintCallable)
	FVector GetScaledBoxExtent() const;
	UFUNCTION(BlueprintCallable)
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	// Overrides
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
	void GetScaledBodyGeometry(FKAggregateGeom& OutGeom, const FVector& WorldScale) const override;
	FCollisionShape GetCollisionShape(float Inflation = 0.f) const override;
};
