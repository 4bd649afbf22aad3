#pragma once

// UMotionControllerComponent: follows one hand's tracked controller. In each frame's input phase its relative
// transform becomes the controller's tracking-space pose, so it belongs below the component that stands for the
// tracking origin. While the controller is not tracked it keeps its last pose.

#include "Components/PrimitiveComponent.h"
#include "InputCoreTypes.h"
#include "MotionControllerComponent.generated.h"

UCLASS(BlueprintType, Blueprintable)
class HEADMOUNTEDDISPLAY_API UMotionControllerComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMotionControllerComponent() = default;

	/** The controller this component follows. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EControllerHand Hand = EControllerHand::Left;

	/** Whether the controller was tracked at the last input phase. */
	UFUNCTION(BlueprintPure)
	bool IsTracked() const { return bTracked; }

	/** Takes the controller's pose from the headset's tracking system, when it is tracked; in the input phase. */
	void PollControllerState();

	// Overrides
	void OnRegister() override;
	void OnUnregister() override;

private:
	bool bTracked = false;
};
