#pragma once

#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

/** A component with a transform that can be attached to other scene components. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent() = default;
};
