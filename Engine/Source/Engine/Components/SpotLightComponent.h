#pragma once

// USpotLightComponent: a point light limited to a cone along its forward axis.

#include "Components/PointLightComponent.h"
#include "SpotLightComponent.generated.h"

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USpotLightComponent : public UPointLightComponent
{
	GENERATED_BODY()

public:
	USpotLightComponent() = default;
};
