#pragma once

#include "GameFramework/Actor.h"
#include "BulletCounter.generated.h"

class USceneComponent;
class UStaticMeshComponent;

/** The ammunition display a fire weapon carries: two number wheels that turn to the shots left. */
UCLASS()
class CINDERMARROW_API ABulletCounter : public AActor
{
	GENERATED_BODY()

public:
	/** Ticks; creates "RootPoint" as the root, "RotationAxis" on it and the wheels "Wheel_Tens" and "Wheel_Units" on
	 *  the axis, without hit notifications. */
	ABulletCounter();

	// Components
	/** The counter's origin. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* RootPoint = nullptr;

	/** The axis both wheels turn about. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* AxisPoint = nullptr;

	/** The wheel that shows the units digit. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* WheelMesh_Tens = nullptr;

	/** The wheel that shows the tens digit. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* WheelMesh_Units = nullptr;

	/** The count shown; the fire weapons write it after each shot and the wheels turn to it in the tick. */
	int32 Count = 0;
	/** Current angle of the units digit, in degrees. */
	float UnitsDigitAngle = 0.f;
	/** Current angle of the tens digit, in degrees. */
	float TensDigitAngle = 0.f;

	/** Shows the count (truncated) at once, without turning the wheels there. */
	void SetCount(float NewCount);

	/** Turns the wheels toward the count at 300 degrees a second. */
	void Tick(float DeltaSeconds) override;

private:
	/** Sets the wheels to the current digit angles. */
	void ApplyAngles();
};
