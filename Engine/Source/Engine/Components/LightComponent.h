#pragma once

// ULightComponent: a light source. Nothing is lit: the component keeps its brightness and shadow switch.

#include "Components/SceneComponent.h"
#include "LightComponent.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API ULightComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	ULightComponent() = default;

	/** Brightness of the light. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Intensity = 3.1415927f;

	/** Whether the light casts shadows. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool CastShadows = true;

	/** Changes the brightness. */
	UFUNCTION(BlueprintCallable)
	void SetIntensity(float NewIntensity) { Intensity = NewIntensity; }
	/** Switches shadow casting. */
	UFUNCTION(BlueprintCallable)
	void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }
};
