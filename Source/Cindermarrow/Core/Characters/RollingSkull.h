#pragma once

#include "Core/Characters/BasicEnemy.h"
#include "Core/GameFramework/SlowMotionSetting.h"
#include "Engine/TimerHandle.h"
#include "RollingSkull.generated.h"

/**
 * A skull that rolls at its target by physics, turns to face it, straightens, leaps and explodes on the player or the
 * altar, or when its life time runs out. Its capsule is a simulated body pushed by URollingCharMovementComponent.
 */
UCLASS()
class CINDERMARROW_API ARollingSkull : public ABasicEnemy
{
	GENERATED_BODY()

public:
	/** Rolling movement on a simulated capsule, without head hit sphere or fists. */
	explicit ARollingSkull(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Damage of the explosion at its centre. */
	UPROPERTY(EditAnywhere)
	float Damage = 0.f;

	/** Radius of the explosion. */
	UPROPERTY(EditAnywhere)
	float ExplosionRadius = 0.f;

	/** Random spread of a leap at a target behind the skull. */
	UPROPERTY(EditAnywhere)
	float DispersionRatio = 0.18f;

	/** Turning rate for content, in degrees per second; native turning uses StraightenSpeed. */
	UPROPERTY(EditAnywhere)
	float FaceSpeed = 120.f;

	/** Turning rate of MatchRotation, in degrees per second. */
	UPROPERTY(EditAnywhere)
	float StraightenSpeed = 120.f;

	/** Slow motion this skull starts when it rolls into a slow-motion trigger. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSlowMotionSetting SkullSlowMotionSetting;

	/** Seconds from leaving the pool to the explosion. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float SkullDuration = 10.f;

	/** The rotation MatchRotation turns to. */
	FRotator TargetRotation = FRotator::ZeroRotator;

	/** Radial damage around the mesh, then the removal of this life; runs once per life. */
	UFUNCTION()
	void Explode();

	/** Aims TargetRotation and AimDirection at the target, slightly upward; false without a target. */
	UFUNCTION()
	bool FacePlayer();

	/** Explodes on the player or the altar; content hears every hit. */
	UFUNCTION()
	void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit) override;

	/** The leap at the target: steep when the target is ahead, flatter and spread when it is behind. */
	UFUNCTION()
	void KamikazeAttack();

	/** One step of the turn to TargetRotation at StraightenSpeed, with a rattle; true once it is reached. */
	UFUNCTION()
	bool MatchRotation(float Delta);

	/** Plays the laugh (the war cry) attached to the skull. */
	UFUNCTION()
	void PlayLaughSound();

	/** Arms the explosion after SkullDuration. */
	UFUNCTION()
	void StartLifeTime();

	/** Stops the physics and aims TargetRotation upright, keeping the heading. */
	UFUNCTION()
	void StraightenSkull();

	/** Leaves the pool and starts the life time. */
	void Enable() override;
	/** Enters the pool; the life time of this life stops with it. */
	void Disable() override;

private:
	/** The explosion at the end of the life time. */
	FTimerHandle LifeTimerHandle;
	/** The explosion of this life has run. */
	bool bExploded = false;
};
