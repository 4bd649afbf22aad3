#pragma once

// USoundBase: a sound asset. Nothing is heard; a sound only has a length, or loops.

#include "UObject/Object.h"
#include "SoundBase.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase() = default;

	/** What GetDuration reports for a looping sound. */
	static constexpr float IndefinitelyLoopingDuration = 10000.f;

	/** Seconds one playback lasts. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Duration = 0.f;

	/** Whether a playback repeats until stopped. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bLooping = false;

	/** Seconds one playback lasts; IndefinitelyLoopingDuration when the sound loops. */
	UFUNCTION(BlueprintPure)
	virtual float GetDuration() const;
};
