#pragma once

#include "GameFramework/Character.h"
#include "Core/Pool/PoolableActor.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"
#include "BasicEnemy.generated.h"

class AEnemyAIController;
class AMotionControllerPawn;
class APickupableObject;
class UBehaviorTree;
class UBlackboardComponent;
class UHealthComponent;
class UMaterialInterface;
class UParticleSystem;
class UParticleSystemComponent;
class UPrimitiveComponent;
class USceneComponent;
class USoundBase;
class USphereComponent;
class UStaticMesh;
class UStaticMeshComponent;
struct FDamageEvent;
struct FHitResult;

/** An enemy's state, mirrored in the blackboard key "EnemyState". */
UENUM()
enum class EEnemyStateEnum : uint8
{
	EnemyState_Normal = 0,
	EnemyState_Stunned = 1,
	EnemyState_Baited = 2
};

/**
 * The base of every enemy: a pooled character driven by the behaviour tree of the AI controller it gets each time it
 * leaves its pool. It never ticks; it is dressed once at random when its pool is filled, chases and measures its
 * TrackingReference and hurts its DamageReference.
 */
UCLASS()
class CINDERMARROW_API ABasicEnemy : public ACharacter, public IPoolableActor
{
	GENERATED_BODY()

public:
	/** Creates the outfit meshes, hit and punch spheres, trail, stun point and health; never ticks, tagged "Enemy",
	 *  no automatic AI, capsule on "Enemy" with hit events, a mesh casting a capsule indirect shadow. Kinds may swap
	 *  the movement component's class. */
	explicit ABasicEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Components
	/** The enemy's hit points. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UHealthComponent* HealthComponent = nullptr;

	/** Head hit sphere: a bullet that hits it is a headshot. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* HeadshotComponent = nullptr;

	/** Right-hand reach of melee attacks. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* RPunch = nullptr;

	/** Left-hand sphere (collision only). */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USphereComponent* LPunch = nullptr;

	/** Movement trail. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UParticleSystemComponent* PSTrail = nullptr;

	/** Optional face ornament, chosen by the outfit. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* FaceOrnamentMesh = nullptr;

	/** Optional hat, worn by chance; it can be shot off. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* HatMesh = nullptr;

	/** Carried weapon; its mesh and place define the drop. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* WeaponMesh = nullptr;

	/** Where the stun effect is placed. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	USceneComponent* StunSpawnPoint = nullptr;

	// Outfit
	/** Body materials; each enemy wears one chosen at random. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<UMaterialInterface*> AlternativeMaterials;

	/** Candidate face ornaments; each, or none, equally likely. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<UStaticMesh*> FaceOrnamentMeshes;

	/** Whether the face ornament takes the chosen body material. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bReplaceFaceOrnamentMaterial = false;

	/** Mesh socket of the face ornament; without it no ornament is worn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName FaceOrnamentSocketName;

	/** Mesh socket of the hat; without it no hat is worn. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName HatSocketName;

	/** Hits the hat has taken. */
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
	int32 NumHatHits = 0;

	/** Mesh socket of the weapon. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName WeaponSocketName;

	// Death
	/** Whether death turns the body into a ragdoll first. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bMakeRagdollWhenDying = false;

	/** Impulse scale of ragdoll and hat hits. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float RagdollImpulse = 50.f;

	/** Seconds a ragdoll lies before the death is finished. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float TimeAfterBeingDestroyed = 2.f;

	/** Effect when the enemy is removed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* DeathEffect = nullptr;

	/** Effect while stunned. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* StunEffect = nullptr;

	/** Effect of the killing hit of a ragdoll death. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* LastHitEffect = nullptr;

	/** Effect at a headshot. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* HeadShotParticle = nullptr;

	/** The last stun effect spawned. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UParticleSystemComponent* StunEffectReference = nullptr;

	// Combat
	/** Upper bound, in seconds, of the pause between war cries. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxRandomWarcryFrequency = 1.f;

	/** Lower bound, in seconds, of the pause between war cries. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MinRandomWarcryFrequency = 0.f;

	/** Damage factor of a headshot. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HeadshotDamageModifier = 2.f;

	/** Melee range, read by tasks and services. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MeleeDistance = 0.f;

	/** Whether an attack animation is wanted; content's animation plays it and clears this. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bAttacks = false;

	/** The behaviour tree run each time the enemy leaves its pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UBehaviorTree* MyBT = nullptr;

	// Targets
	/** The player pawn while the target is the player, else null. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	AMotionControllerPawn* PlayerReference = nullptr;

	/** What the enemy moves to, faces and measures distances to. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	AActor* TrackingReference = nullptr;

	/** What the enemy's attacks damage: the player pawn or the altar. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	AActor* DamageReference = nullptr;

	// Sounds
	/** Sound of shots and throws. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* SoundAttackEffect = nullptr;

	/** Footstep sound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* WalkSoundBase = nullptr;

	/** Dash or teleport sound. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* DashSound = nullptr;

	/** War cry, repeated at random pauses while the enemy is in use. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* WarcrySound = nullptr;

	// Tuning
	/** Whether the trail runs whenever the enemy is enabled or back to its normal state. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bStartTrailEnable = false;

	/** Damage of a melee hit. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float PunchDamageAmount = 20.f;

	/** Farther than this from TrackingReference, CheckZKill sends the enemy back to its pool. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ZKillDistance = 200.f;

	/** Weapon-drop threshold, 0 to 1: the weapon drops when a draw exceeds it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float DropWeaponChance = 0.5f;

	/** Set to 1 by every damaging hit; content's animation reads and clears it. */
	UPROPERTY(BlueprintReadWrite)
	float HitAnim = 0.f;

	/** Unit direction toward the target, written by OrientToPlayer and the kinds' aiming. */
	FVector AimDirection = FVector::ZeroVector;
	/** A remembered position: the own location at OrientToPlayer(false), and the dash point. */
	FVector TargetLocation = FVector::ZeroVector;

protected:
	/** Heard once after the enemy leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the enemy enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;

public:
	/** The controller of this life; set exactly while the enemy is in use with an AI. */
	AEnemyAIController* EnemyAIController = nullptr;
	/** Copy of the blackboard key "EnemyState"; the two change together. */
	EEnemyStateEnum EnemyState = EEnemyStateEnum::EnemyState_Normal;
	/** Whether the removal of this life has run. */
	bool bDestroyedHandled = false;
	/** Whether a hit of this life has taken Health to 0: the death is counted once, later hits do nothing. */
	bool bDeathCounted = false;
	/** End of a stun or bait state. */
	FTimerHandle StateTimerHandle;
	/** The next CheckZKill. */
	FTimerHandle ZKillTimerHandle;
	/** The next war cry; one chain per enemy, cleared when it enters its pool. */
	FTimerHandle WarcryTimerHandle;
	/** The end of a ragdoll's time, cleared by the next life so that it cannot remove that life. */
	FTimerHandle RagdollTimerHandle;

	// Pooling
	/** Leaves the pool: movement and animation back on, full health, a new AI controller running MyBT, the player
	 *  as target, the normal state and the war cries. */
	UFUNCTION(BlueprintCallable)
	void Enable() override;
	/** Enters the pool: movement, animation, trail and war cries stop; the controller is let go and destroyed and
	 *  the targets are dropped. Safe to repeat. */
	UFUNCTION(BlueprintCallable)
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether the enemy has its AI controller. */
	bool IsEnabled() override;

	// Targets
	/** Turns the enemy toward another target: the player pawn (tracked at its tracking point) or any actor; null
	 *  clears every target. */
	UFUNCTION(BlueprintCallable)
	void SetTargetReference(AActor* Ref);
	/** With bRotate, faces TrackingReference on the horizontal plane and keeps that direction in AimDirection;
	 *  without it, remembers the own location in TargetLocation. Nothing without a target. */
	void OrientToPlayer(bool bRotate);

	// Outfit
	/** Dresses the enemy at random: body material, face ornament and hat. Runs once, when the pool is filled. */
	UFUNCTION(BlueprintCallable)
	virtual void RandomizeOutfit();

	// Trail
	/** Restarts the trail from nothing, facing along the enemy. */
	UFUNCTION(BlueprintCallable)
	void ActivateTrail();
	/** Stops the trail now (Time 0 or less) or after Time seconds. */
	UFUNCTION(BlueprintCallable)
	void DeactivateTrail(float Time);

	// Sounds
	/** Plays the footstep sound attached to the enemy. */
	UFUNCTION(BlueprintCallable)
	void PlayWalkSound();
	/** Plays the dash sound attached to the enemy. */
	UFUNCTION()
	void PlayDashSound();
	/** Timer target: plays the war cry and arms the next one, while the enemy is in use. */
	UFUNCTION()
	void PlayWarcrySound();

	// State
	/** End of a stun or bait: back to the normal state (and its trail). */
	void ReturnToNormalState();

	// Damage and death
	/** Sorts a hit by its damage type: stuns and baits change the state, hat hits knock the hat off, bullets,
	 *  punches and explosions hurt (headshots more) and may kill. Answers the damage the engine computed, or 0 for
	 *  an enemy out of use, already dead or hit on the hat. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	/** Turns the body into a ragdoll pushed by Impulse x RagdollImpulse at the hit; the hat falls off. */
	UFUNCTION()
	void ActivateRagdoll(FHitResult HitResult, FVector Impulse);
	/** The removal of this life, once: death effect, the chance of a weapon drop, back to the pool next tick.
	 *  Content may override it; the ragdoll timer and the kinds' own ends call the event. */
	UFUNCTION(BlueprintNativeEvent)
	void OnEnemyDestroyed();
	virtual void OnEnemyDestroyed_Implementation();

	// Attacks
	/** The right hand's melee hit on DamageReference, when the player or the altar is within reach; content's
	 *  animation calls it at the punch. */
	UFUNCTION(BlueprintCallable)
	void AttackPlayer();
	/** Asks content's animation for an attack. */
	UFUNCTION(BlueprintCallable)
	void DoAttackAnim();
	/** Bound to the weapon's begin-overlaps: the player touched by the weapon takes a fixed hit. */
	UFUNCTION()
	void OnWeaponBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// Hits
	/** Reacts to a hit or an overlap on the capsule; the base hands it to content. */
	UFUNCTION()
	virtual void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);
	/** Content's reaction to a hit or an overlap on the capsule. */
	UFUNCTION(BlueprintImplementableEvent)
	void ReceiveOnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);
	/** Bound to the capsule's hits. */
	UFUNCTION()
	void OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit);
	/** Bound to the capsule's begin-overlaps. */
	UFUNCTION()
	void OnOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// Drops
	/** The pickup dropped at death; the base drops nothing. */
	virtual TSubclassOf<APickupableObject> GetDropActorClass() const;

	// Overrides
	/** Binds the weapon's overlaps and the capsule's hit and overlap events. */
	void BeginPlay() override;
	/** Dresses the enemy once its components are initialised. */
	void PostInitializeComponents() override;
	/** Falling out of the level sends the enemy back to its pool instead of destroying it. */
	void OnFellBelowKillZ() override;

protected:
	/** Sends the enemy back to its pool once it is farther than ZKillDistance from TrackingReference; re-arms itself
	 *  every 2 s while there is a target. Content starts the first check. */
	UFUNCTION()
	virtual void CheckZKill();

	/** Sends the enemy back to its pool; a timer target. */
	UFUNCTION()
	void ReturnToPool();

private:
	/** The blackboard of this life's controller, or null. */
	UBlackboardComponent* GetEnemyBlackboard() const;
	/** EnemyState and its key. */
	void SetState(EEnemyStateEnum NewState);
	/** Undoes what a ragdoll death or a weapon drop left on the body, from the class defaults. */
	void RestoreBody();
	/** A stun: the causer's time in the stunned state, and the stun effect. */
	void Stun(AActor* DamageCauser);
	/** A bait: the causer as the lure for its time, unless stunned. */
	void Bait(AActor* DamageCauser);
	/** The hat leaves the head as a physics body pushed by Impulse at the hit. */
	void KnockHatOff(const FVector& Impulse, const FHitResult& Hit);
	/** Counts the kill and starts the removal: at once, or as a ragdoll after TimeAfterBeingDestroyed. The causer and
	 *  damage type only name the killer in the timeline. */
	void Die(const FHitResult& Hit, const FVector& Direction, const AActor* DamageCauser, const UClass* DamageType);
	/** The carried weapon's pickup from its pool, put in its place, when the class drops one. */
	void DropWeapon();
	/** Arms the next war cry on the kept handle, at a random pause between the two bounds. */
	void ArmWarcry();
	/** Gives every material slot of the component the material. */
	static void SetAllMaterials(UPrimitiveComponent* Component, UMaterialInterface* Material);
};
