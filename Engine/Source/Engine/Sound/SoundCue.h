#pragma once

// USoundCue: a sound asset built from other sounds. Here it is a sound like any other: a length, or a loop.

#include "Sound/SoundBase.h"
#include "SoundCue.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USoundCue : public USoundBase
{
	GENERATED_BODY()

public:
	USoundCue() = default;
};
