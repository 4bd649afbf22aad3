#pragma once

#include "Animation/AnimationAsset.h"
#include "AnimSequenceBase.generated.h"

/** The base of animation assets that play over time and carry notifies. */
UCLASS(Abstract, BlueprintType)
class ENGINE_API UAnimSequenceBase : public UAnimationAsset
{
	GENERATED_BODY()

public:
	UAnimSequenceBase() = default;
};
