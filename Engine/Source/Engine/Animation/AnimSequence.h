#pragma once

// UAnimSequence: an animation asset ("AnimSequence" content) that a skeletal mesh plays with PlayAnimation.

#include "Animation/AnimSequenceBase.h"
#include "AnimSequence.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UAnimSequence : public UAnimSequenceBase
{
	GENERATED_BODY()

public:
	UAnimSequence() = default;
};
