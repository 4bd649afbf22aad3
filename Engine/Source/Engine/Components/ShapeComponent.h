#pragma once

// UShapeComponent: a primitive whose collision is a simple shape (sphere, capsule, box). Shapes are hidden in game
// and use "OverlapAllDynamic" unless told otherwise: they exist for overlaps and blocking, not to be seen.

#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent();

	/** Stored; nothing is drawn. */
	UPROPERTY(EditAnywhere)
	FColor ShapeColor = FColor(223, 149, 157, 255);

protected:
	/** The smallest absolute axis of the world scale, which scales radii and half heights. */
	float GetShapeScale() const;
	/** Rebuilds the body after a size change; overlaps refresh when asked. */
	void OnShapeSizeChanged(bool bUpdateOverlaps) { RebuildPhysicsState(bUpdateOverlaps); }
};
