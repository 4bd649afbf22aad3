#pragma once

#include "GameFramework/Actor.h"
#include "Brush.generated.h"

/** An actor whose shape is a brush volume. */
UCLASS(NotPlaceable)
class ENGINE_API ABrush : public AActor
{
	GENERATED_BODY()

public:
	ABrush() = default;
};
