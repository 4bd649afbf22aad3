#pragma once

#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

/** A box used for collision. */
UCLASS(BlueprintType)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent() = default;
};
