#pragma once

#include "Components/SceneComponent.h"
#include "AudioComponent.generated.h"

/** Plays one sound at its location. */
UCLASS(BlueprintType)
class ENGINE_API UAudioComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UAudioComponent() = default;
};
