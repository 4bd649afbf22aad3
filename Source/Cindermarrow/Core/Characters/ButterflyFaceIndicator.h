#pragma once

#include "GameFramework/Actor.h"
#include "ButterflyFaceIndicator.generated.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UParticleSystemComponent;
class USkeletalMeshComponent;
class USplineComponent;
class UStaticMeshComponent;

/** One butterfly of the turn-around indicator: the indicator moves it along its spline and fades it. */
UCLASS()
class CINDERMARROW_API AButterflyFaceIndicator : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; the butterfly mesh is the root, with the arrow and the dust trail on it. */
	AButterflyFaceIndicator();

	/** The butterfly. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* ButterflyMesh = nullptr;

	/** The arrow mesh. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Arrow = nullptr;

	/** The dust trail. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UParticleSystemComponent* DustParticlesComp = nullptr;

	/** Material of the butterfly. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* ButterflyMaterial = nullptr;

	/** Material of the arrow. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* ArrowMaterial = nullptr;

	/** Material of the dust particles. */
	UPROPERTY(EditAnywhere)
	UMaterialInterface* ParticlesMaterial = nullptr;

	/** Puts a dynamic instance of each material that is set on its component. */
	void BeginPlay() override;
	/** Only the engine's tick: the indicator moves the butterfly. */
	void Tick(float DeltaSeconds) override;

	/** Places the butterfly on the spline at the time and shows it at the opacity; its wings and arrow show more
	 *  of themselves toward the end of the path. */
	void UpdateAlongSpline(USplineComponent* Spline, float Time, float Opacity);

private:
	UMaterialInstanceDynamic* DynamicButterflyMaterial = nullptr;
	UMaterialInstanceDynamic* DynamicArrowMaterial = nullptr;
	UMaterialInstanceDynamic* DynamicParticlesMaterial = nullptr;
};
