#pragma once

#include "GameFramework/Actor.h"
#include "SlowMotionActorEnabler.generated.h"

class UPrimitiveComponent;
class USphereComponent;
struct FHitResult;

/** A trigger sphere that starts slow motion when a bullet or a rolling skull enters it. */
UCLASS()
class CINDERMARROW_API ASlowMotionActorEnabler : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; the detection sphere is the root, with the "SlowMotion" collision profile. */
	ASlowMotionActorEnabler();

	/** The trigger: a rolling skull or a bullet entering it starts its slow-motion setting. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* SlowMotionDetectionSphere = nullptr;

	/** Something entered the sphere: a rolling skull or a bullet starts slow motion with its own setting. */
	UFUNCTION()
	void OnSlowMotionSphereOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	/** The engine's begin play, then binds the sphere's overlap. */
	void BeginPlay() override;
};
