#pragma once

#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

/** A capsule used for collision. */
UCLASS(BlueprintType)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UCapsuleComponent() = default;
};
