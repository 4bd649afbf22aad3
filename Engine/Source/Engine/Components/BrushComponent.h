#pragma once

// UBrushComponent: the shape of a brush actor (volumes): a box of half size BrushExtent set by content. It has no
// collision unless content gives it a profile.

#include "Components/PrimitiveComponent.h"
#include "BrushComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UBrushComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UBrushComponent();

	/** Half size of the brush box in the component's own space. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector BrushExtent = FVector(100.f, 100.f, 100.f);

	/** Changes the box; the body is rebuilt and overlaps refresh. */
	void SetBrushExtent(const FVector& NewExtent);

	// Overrides
	void GetBodyGeometry(FKAggregateGeom& OutGeom) const override;
};
