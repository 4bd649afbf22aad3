#pragma once

#include "GameFramework/Actor.h"
#include "ObjectiveMarker.generated.h"

class UParticleSystemComponent;
class UProjectileMovementComponent;
class USkeletalMeshComponent;

/**
 * A guide marker (a butterfly with a trail) thrown by the objective-marker manager: it drifts for TimeGoTarget
 * seconds, then flies on a swaying path to its objective, hides when it arrives and is destroyed soon after.
 */
UCLASS()
class CINDERMARROW_API AObjectiveMarker : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the mesh as the root with the trail on it; ticks. */
	AObjectiveMarker();

	// Components
	/** The marker's body, the root; hidden on arrival. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USkeletalMeshComponent* ButterflyMesh = nullptr;

	/** For content; the marker moves itself and never creates one. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UProjectileMovementComponent* ProjectileMovementComponent = nullptr;

	/** The trail behind the marker, on the mesh; switched off on arrival. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UParticleSystemComponent* PSCTrail = nullptr;

	// Flight
	/** The actor the marker flies to, set by SetObjective. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	AActor* Objective = nullptr;

	/** Seconds of drifting before the marker flies to its objective; 0 or less flies from the first tick. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeGoTarget = 1.f;

	/** Approach speed: each tick's step toward the objective is Speed times the seconds in flight so far. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 1.f;

	/** For content; the flight does not read it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float OffsetRadius = 1.f;

	/** Seconds from arrival to destruction. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeDeleteObjectiveReach = 0.01f;

	/** Bound of the random sway radius, drawn once per objective in [-RandomMaxMin, RandomMaxMin]. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RandomMaxMin = 0.01f;

	/** Distance to the objective that counts as arrived. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DistanceReachOffset = 1.f;

	/** For content; the flight does not read it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector PositionOffset = FVector::ZeroVector;

	/** For content; the flight does not read it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRotator Rotator = FRotator::ZeroRotator;

	/** Offset added to the location on every tick while drifting (per tick, not per second). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVector AxisDefMov = FVector::ZeroVector;

	/** Sets the actor to fly to, draws the sway radius, turns toward it and starts the drift; nothing for a missing
	 *  or destroyed actor. */
	UFUNCTION(BlueprintCallable)
	void SetObjective(AActor* Actor);

	// Flight steps
	/** Ends the drift: from the next tick on the marker flies. */
	void StartGoToTarget();
	/** One tick of flight toward the objective; arms the marker's destruction once it is within reach. */
	void GoToTarget();
	/** Destroys the marker. */
	void Kill();

	// Overrides
	/** The engine's begin play; the flight clock starts at 0. */
	void BeginPlay() override;
	/** Drifts, or flies once the drift is over. */
	void Tick(float DeltaTime) override;

private:
	/** Turns the marker to look from its location at the objective's. */
	void FaceObjective();

	bool bGoToTarget = false;
	/** Seconds in flight so far. */
	float GoToTargetTime = 0.f;
	/** Radius of the sway around the straight path; negative swings the other way. */
	float OrbitRadius = 0.f;
};
