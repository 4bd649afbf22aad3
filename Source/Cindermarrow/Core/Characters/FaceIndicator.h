#pragma once

#include "GameFramework/Actor.h"
#include "FaceIndicator.generated.h"

class UChildActorComponent;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class USplineComponent;
class UStaticMeshComponent;

/**
 * Guides the player back to face the front: while the head looks far away from the pawn's forward direction, the
 * sensor and spawn-point meshes fade in, and eight butterflies, two per path and half a lifetime apart, fly along
 * four splines with the same fade. The pawn calls it every frame; it does not tick itself.
 */
UCLASS()
class CINDERMARROW_API AFaceIndicator : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; creates the root, the sensor and spawn-point meshes, and per path its spline with two butterfly
	 *  slots. */
	AFaceIndicator();

	/** Upper left path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USplineComponent* ButterflySpline_Left = nullptr;

	/** First butterfly on the upper left path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_L_01 = nullptr;

	/** Second butterfly on the upper left path, half a lifetime behind. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_L_02 = nullptr;

	/** Upper right path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USplineComponent* ButterflySpline_Right = nullptr;

	/** First butterfly on the upper right path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_R_01 = nullptr;

	/** Second butterfly on the upper right path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_R_02 = nullptr;

	/** Lower left path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USplineComponent* ButterflySpline_Left_Down = nullptr;

	/** First butterfly on the lower left path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_L_Down_01 = nullptr;

	/** Second butterfly on the lower left path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_L_Down_02 = nullptr;

	/** Lower right path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USplineComponent* ButterflySpline_Right_Down = nullptr;

	/** First butterfly on the lower right path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_R_Down_01 = nullptr;

	/** Second butterfly on the lower right path. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UChildActorComponent* Butterfly_R_Down_02 = nullptr;

	/** Seconds one butterfly needs for its whole spline; also each spline's duration. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float ButterflyLifeTime = 4.f;

	/** Sensor mesh that fades with the indicator. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* FaceSensors = nullptr;

	/** Mesh where the butterflies start; fades with the indicator. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* ButterflySpawnPoint = nullptr;

	/** Put on FaceSensors as a dynamic instance. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* SensorTextMaterial = nullptr;

	/** Times the splines by the lifetime, staggers the butterflies and makes the two fading materials. */
	void BeginPlay() override;

	/** One frame: fades in while TurnedAway is 0.5 or more (the head 120 degrees or more away from the front), out
	 *  otherwise, and moves every butterfly along its path with the fade as its opacity. */
	void UpdateIndicator(float DeltaTime, float TurnedAway);

private:
	UMaterialInstanceDynamic* DynamicSensorTextMaterial = nullptr;
	UMaterialInstanceDynamic* DynamicSpawnPointMaterial = nullptr;
	/** Spline times of the first and second butterflies of the upper and the lower paths. */
	float UpperPhaseA = 0.f;
	float UpperPhaseB = 0.f;
	float LowerPhaseA = 0.f;
	float LowerPhaseB = 0.f;
	/** Fade level within [-1.25, 1]. */
	float IndicatorFade = 0.f;

	/** The phase a frame later, kept within one lifetime. */
	float AdvancePhase(float Phase, float DeltaTime) const;
};
