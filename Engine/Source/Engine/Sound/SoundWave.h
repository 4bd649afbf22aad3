#pragma once

// USoundWave: a sound asset made of one recorded wave.

#include "Sound/SoundBase.h"
#include "SoundWave.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USoundWave : public USoundBase
{
	GENERATED_BODY()

public:
	USoundWave() = default;
};
