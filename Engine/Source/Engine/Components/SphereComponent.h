#pragma once

#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

/** A sphere used for collision. */
UCLASS(BlueprintType)
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	USphereComponent() = default;
};
