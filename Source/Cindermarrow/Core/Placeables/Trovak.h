#pragma once

#include "Core/GameFramework/Spawning/Spawner.h"
#include "Core/GameFramework/Spawning/RandomDrop.h"
#include "Templates/SubclassOf.h"
#include "Trovak.generated.h"

class ABullet;
class UCableComponent;
class UHealthComponent;
class UParticleSystem;
class UPhysicsConstraintComponent;
class UScriptingActorEnablerComponent;
class USoundBase;
class UStaticMeshComponent;
struct FHitResult;

/**
 * A breakable target: a heavy body swinging on a rope from an invisible anchor. Collisions (other than with enemies)
 * and any damage wear it down; a bullet on the anchor cuts the rope and drops the body. When its health runs out it
 * bursts: its fixed and rolled items come out of the pools on a ring around the body, it may explode, plays its
 * effect and is destroyed. Its spawner component keeps counting the items after it is gone.
 */
UCLASS()
class CINDERMARROW_API ATrovak : public ASpawner
{
	GENERATED_BODY()

public:
	/** Creates the anchor (simulating, no gravity), the swinging body, the constraint, the rope from the body to the
	 *  anchor, the spawner component on the body and the scripting enabler; never ticks. */
	ATrovak();

	// Components
	/** The target's hit points. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UHealthComponent* HealthComponent = nullptr;

	/** The anchor the rope hangs from; a bullet on it cuts the rope. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Holder = nullptr;

	/** The hanging body. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* Body = nullptr;

	/** Joins the body to the anchor until the rope is cut. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UPhysicsConstraintComponent* PhysicsConstraint = nullptr;

	/** The visible rope from the body to the anchor. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UCableComponent* Cable = nullptr;

	// Burst
	/** Effect of the burst once the rope has been cut. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UParticleSystem* GroundExplosion = nullptr;

	/** Effect of the burst while still hanging. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UParticleSystem* AirExplosion = nullptr;

	/** Lets level scripting show and hide the target. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UScriptingActorEnablerComponent* ScriptingActorEnabler = nullptr;

	/** The burst also deals explosion damage around the body. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bExplodeOnDestroy = false;

	/** Reach of that explosion, in engine units. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ExplosionRadius = 500.f;

	/** Damage per unit of collision impulse. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HitDamageMultiplier = 0.01f;

	/** Items always dropped, in order. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TSubclassOf<AActor>> FixedDrop;

	/** Items rolled at the burst, after the fixed ones. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRandomDrop RandomDrop;

	/** Sound of the burst, played at the target. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* DropSound = nullptr;

	// Operations
	/** 30 points of explosion damage around the body, falling off out to ExplosionRadius; the target itself is
	 *  spared. Nothing else: no items, no effect, no destruction. */
	UFUNCTION(BlueprintCallable)
	void Explode();

	/** A rigid-body hit of the anchor or the body: damage in proportion to the impulse, unless an enemy hit it. */
	UFUNCTION()
	void OnHit(AActor* SelfActor, AActor* OtherActor, FVector NormalImpulse, const FHitResult& Hit);

	/** The burst: the fixed items, then the rolled ones, each a ring step further round the body; the drop sound;
	 *  then done. With nothing to drop, only done. */
	void StartSpawning() override;

	// Engine
	/** Joins the body to the anchor and listens to the actor's hits. */
	void BeginPlay() override;
	/** Bullets cut the rope on the anchor and push the body; every damage is charged, and at no health left the
	 *  target breaks, once. Returns the engine's amount. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

private:
	/** Drops the body: constraint broken, anchor and rope hidden, the body woken; the bullet's revolver gets its
	 *  automatic bonus. */
	void CutRope(const ABullet& Bullet);
	/** Pushes the body at the hit, away from the bullet, by the bullet's top speed. */
	void PushBody(const ABullet* Bullet, const FHitResult& Hit);
	/** The burst, the optional explosion, the effect, and the end of the actor. */
	void Break();
	/** One item of the burst, a ring step further round. */
	void DropOnRing(TSubclassOf<AActor> ItemClass, FVector& Ring, const FRotator& Step);

	/** A bullet has cut the rope. */
	bool bFallen = false;
	/** The target has broken; later damage is only the engine's. */
	bool bBroken = false;
};
