#pragma once

// UHapticFeedbackEffect_Base: a controller vibration asset. Nothing vibrates here: an effect is its duration, and
// the player controller records what is played on which hand.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HapticFeedbackEffect_Base.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UHapticFeedbackEffect_Base : public UObject
{
	GENERATED_BODY()

public:
	UHapticFeedbackEffect_Base() = default;

	/** How long one play of the effect lasts, in seconds. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Duration = 0.f;

	/** The length of one play, in seconds. */
	UFUNCTION(BlueprintCallable)
	virtual float GetDuration() const { return Duration; }
};
