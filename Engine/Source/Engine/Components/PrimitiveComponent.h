#pragma once

#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

/** A scene component with geometry: rendering, collision and physics. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent() = default;
};
