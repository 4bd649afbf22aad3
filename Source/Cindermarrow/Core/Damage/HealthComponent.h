#pragma once

#include "Components/ActorComponent.h"
#include "Delegates/DelegateCombinations.h"
#include "HealthComponent.generated.h"

class UParticleSystem;
class USoundBase;

/** Raised when the owner's health reaches zero. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnActorDeath);

/**
 * The hit points of a damageable actor. Owners decide in their own TakeDamage which hits count and charge them here;
 * the component plays the hit and death feedback and announces each killing hit, also on an owner already at 0.
 */
UCLASS()
class CINDERMARROW_API UHealthComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Switches the tick off for good. */
	UHealthComponent();

	/** Health the owner starts play with. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxHealth = 100.f;

	/** Current health: MaxHealth from begin play on, never below 0 after a hit. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float Health = 0.f;

	/** Raised by every hit that leaves Health at 0. */
	UPROPERTY(BlueprintAssignable)
	::OnActorDeath OnActorDeath;

	/** Sound of a hit the owner survives, played attached to its root. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* DamagedSoundEffect = nullptr;

	/** Sound of a killing hit, played at the owner's location. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* DeadSoundEffect = nullptr;

	/** Effect of a hit the owner survives, spawned at its root. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* DamagedParticle = nullptr;

	/** Effect of a killing hit, spawned at the owner's root. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* DeadParticle = nullptr;

	/** Fills Health to MaxHealth. */
	void BeginPlay() override;

	/** Charges the amount (a negative one heals) and plays the feedback of a damaging or a killing hit; the owner
	 *  has filtered the hit already. */
	void TakeDamage(float Amount);

private:
	/** Spawns a free-standing effect at the owner's root. */
	void SpawnParticleAtOwner(AActor* Owner, UParticleSystem* Particle) const;
	/** Plays the death sound from a pooled audio actor placed at the owner; nothing without a pool manager. */
	void PlayDeathSound(AActor* Owner) const;
};
