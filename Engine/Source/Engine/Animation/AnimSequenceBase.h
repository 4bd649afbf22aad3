#pragma once

// UAnimSequenceBase: an animation that plays over a length of time and carries notifies. Playing it drives time and
// notifies only; the pose of the mesh stays its reference pose.

#include "Animation/AnimTypes.h"
#include "Animation/AnimationAsset.h"
#include "AnimSequenceBase.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UAnimSequenceBase : public UAnimationAsset
{
	GENERATED_BODY()

public:
	UAnimSequenceBase() = default;

	/** Seconds one play of the sequence lasts. */
	UPROPERTY(VisibleAnywhere)
	float SequenceLength = 0.f;

	/** The notifies in the order of their times. */
	TArray<FAnimNotifyEvent> Notifies;

	/** Seconds one play lasts. */
	UFUNCTION(BlueprintPure)
	float GetPlayLength() const { return SequenceLength; }
};
