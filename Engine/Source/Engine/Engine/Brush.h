#pragma once

// ABrush: an actor shaped by a brush box, its root "BrushComponent0".

#include "GameFramework/Actor.h"
#include "Brush.generated.h"

class UBrushComponent;

UCLASS(NotPlaceable)
class ENGINE_API ABrush : public AActor
{
	GENERATED_BODY()

public:
	ABrush();

	/** The brush's shape; the root. */
	UFUNCTION(BlueprintCallable)
	UBrushComponent* GetBrushComponent() const { return BrushComponent; }

protected:
	UPROPERTY(VisibleAnywhere)
	UBrushComponent* BrushComponent = nullptr;
};
