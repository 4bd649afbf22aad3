#pragma once

#include "GameFramework/Actor.h"
#include "Core/GameFramework/SlowMotionSetting.h"
#include "Core/Pool/PoolableActor.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "Bullet.generated.h"

class AImpactEffect;
class ARevolver;
class UDamageType;
class UParticleSystem;
class UParticleSystemComponent;
class UPrimitiveComponent;
class UProjectileMovementComponent;
class USoundWave;
class UStaticMeshComponent;

/** The pooled projectile of every gun: on contact it damages what it hits, marks the impact, and goes back to its
 *  pool or, with hit points left, flies on toward the next enemy ahead. Only its content subclasses are spawned. */
UCLASS(Abstract)
class CINDERMARROW_API ABullet : public AActor, public IPoolableActor
{
	GENERATED_BODY()

public:
	/** Creates the mesh "Bullet Mesh" as the root (hit events on, no gravity), the movement "Projectile Movement"
	 *  (no gravity, at rest) and the trail "Trail" on the root (off until launched, absolute scale); never ticks. */
	ABullet();

	// Components
	/** The bullet's body: what it hits with. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* MeshComponent = nullptr;

	/** Flies the bullet; the shooting component sets its velocity. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UProjectileMovementComponent* ProjectileMovementComponent = nullptr;

	/** The trail shown while the bullet is out of its pool. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UParticleSystemComponent* PSTrail = nullptr;

	// Damage and impacts
	/** Damage type of the bullet's point damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UDamageType> DamageType;

	/** Pooled decal placed where the bullet hits scenery or nothing; none: no decal. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AImpactEffect> BulletDecal;

	/** Whether the bullet homes in on enemies ahead of it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bTracing = false;

	/** Point damage of each contact. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Damage = 100.f;

	/** Contacts with movable actors the bullet survives, counted down from here at each launch. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HitPoints = 1.f;

	/** Hit points left in this flight. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RemainingHitPoints = 1.f;

	/** Seconds from launch back to the pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float BulletDuration = 5.f;

	/** Seconds a decal stays before going back to its pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float DecalDuration = 5.f;

	/** Impact effect on an enemy. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* HitEnemyParticle = nullptr;

	/** Impact effect on another bullet. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* HitBulletParticle = nullptr;

	/** Impact effect on any other movable actor. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* SparkParticle = nullptr;

	/** Flight sound, played while the bullet is out of its pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* WhooshAudioEffect = nullptr;

	/** Slow motion this bullet starts when it enters a slow-motion trigger. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FSlowMotionSetting BulletSlowMotionSetting;

	/** The revolver that fired the bullet; cleared at every launch. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	ARevolver* OwnerRevolver = nullptr;

	/** Impact sound on scenery or on nothing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundWave* HitSoundWave = nullptr;

	// Flight
	/** Arms the bullet once the shooting component has placed and launched it: the homing search, full hit points and
	 *  the life timer. */
	UFUNCTION()
	void StartLifeTime();
	/** Impact handling for every contact of the bullet's mesh; nothing while the bullet is back in its pool. */
	UFUNCTION()
	void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);
	/** The mesh's hit event: HitActor with the same arguments. */
	UFUNCTION()
	void OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);
	/** The mesh's begin overlap: HitActor with the sweep's impact normal reversed as the direction. */
	UFUNCTION()
	void OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	/** Places a pooled decal at the impact, plays it and sends it back after DecalDuration. */
	UFUNCTION()
	void AddDecal(AActor* OtherActor, const FHitResult& Hit);
	/** Back to the pool; also the life timer's target. */
	UFUNCTION()
	void ReturnToPool();
	/** Looks ahead for the most central movable target and homes in on it when tracing. */
	UFUNCTION()
	void FindNextEnemy();
	/** The homing target went back to its pool: the search runs again on the next tick, once it has gone. */
	UFUNCTION()
	void OnHomingTargetReturned();

	/** Content hook of every contact that damages. */
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveOnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);

	// Engine overrides
	/** Binds the mesh's hit and begin-overlap events. */
	void BeginPlay() override;
	/** Below the kill Z the bullet goes back to its pool. */
	void OnFellBelowKillZ() override;

	// Pooling
	/** Leaves the pool: no revolver yet, movement and trail restarted, the flight sound playing. */
	void Enable() override;
	/** Enters the pool: movement and trail off, the flight sound stopped. */
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether it is shown in game. */
	bool IsEnabled() override;

private:
	/** Goes back to the pool and plays the impact sound where the bullet was. */
	void ReturnWithHitSound();
	/** Stops the flight sound on the audio actors of this bullet, attached or child actors. */
	void StopWhoosh();

	/** Heard once after the actor leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the actor enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;

	/** The life timer of the current flight. */
	FTimerHandle LifeTimeTimerHandle;
};
