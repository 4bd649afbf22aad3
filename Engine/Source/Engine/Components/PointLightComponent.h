#pragma once

// UPointLightComponent: a light shining in every direction out to its attenuation radius.

#include "Components/LightComponent.h"
#include "PointLightComponent.generated.h"

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API UPointLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	UPointLightComponent();

	/** Distance at which the light's influence ends. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float AttenuationRadius = 1000.f;

	/** Changes the reach of the light. */
	UFUNCTION(BlueprintCallable)
	void SetAttenuationRadius(float NewRadius) { AttenuationRadius = NewRadius; }
};
