#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Templates/SubclassOf.h"
#include "Mexican.generated.h"

class ARollingSkull;
class USceneComponent;

/** An enemy that throws rolling skulls on a ballistic arc, or fights in melee. */
UCLASS()
class CINDERMARROW_API AMexican : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** Creates the throwing point on the capsule; fists of radius 35 and a ragdoll death. */
	explicit AMexican(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Where thrown skulls start. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* ThrowingSpawnPoint = nullptr;

	/** Class of the thrown skull, taken from its pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<ARollingSkull> Throwable;

	/** Throwing range, read by the line check and the service. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxThrowRange = 0.f;

	/** A throw animation is wanted: set by the throw task, read and cleared by content's animation. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAnimThrow = false;

	/** This Mexican throws from a distance rather than fighting in melee; read by the service. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIsDistance = true;

	/** Launch elevation of a throw, in radians. */
	float ThrowAngle = 1.0471976f;

	/** Throws a pooled skull at the target on an arc that falls somewhat short; content's animation calls it at the
	 *  release. Nothing without a target, a skull class, a pool manager or a pooled skull. */
	UFUNCTION(BlueprintCallable)
	void ThrowToPlayer();

private:
	/** The launch velocity toward the target with the random share of the distance drawn; its speed may be unusable
	 *  (not finite, or negative) for a target steeply above. */
	FVector ComputeThrowVelocity(float& OutSpeed) const;
};
