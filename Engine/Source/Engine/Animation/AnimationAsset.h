#pragma once

#include "UObject/Object.h"
#include "AnimationAsset.generated.h"

/** The base of every asset a skeletal mesh can play. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UAnimationAsset : public UObject
{
	GENERATED_BODY()

public:
	UAnimationAsset() = default;
};
