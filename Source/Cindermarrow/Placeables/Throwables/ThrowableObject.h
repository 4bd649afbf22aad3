#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Engine/EngineTypes.h"
#include "Templates/SubclassOf.h"
#include "ThrowableObject.generated.h"

class UDamageType;
class UParticleSystem;
class USoundBase;

/**
 * The base of the throwables and the plain explosive: armed once a hand has picked it up, it explodes on an impact
 * hard enough, with a particle, a sound and radial damage, and goes back to its pool.
 */
UCLASS()
class CINDERMARROW_API AThrowableObject : public APickupableObject
{
	GENERATED_BODY()

public:
	/** The pickup's defaults with explosion damage for its plain impacts. */
	AThrowableObject();

	// Explosion
	/** Reach of the radial damage. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ExplosionRadius = 100000.f;

	/** Damage type of the explosion; none is the engine's plain damage, which enemies ignore. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<UDamageType> ThrowableDamageType;

	/** Base damage of the explosion. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ThrowableDamage = 20.f;

	/** Impact impulse from which an armed throwable explodes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MinImpulseToExplode = 1000.f;

	/** Particle of the explosion. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ParticleExplosion = nullptr;

	/** Sound of the explosion. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	USoundBase* HitSound = nullptr;

	/** An impact: nothing while disarmed; a hard one explodes the throwable; then the pickup's impact damage. */
	void HitActor(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComponent, FVector NormalImpulse, const FHitResult& Hit) override;

	/** Particle, sound, radial damage, then back to the pool; at most once per life. */
	UFUNCTION()
	virtual void Explode();

	// IPickupable
	/** The pickup's grab, then armed for good. */
	void OnPickedUp(AUserMotionController* Hand) override;

	// Pooling
	/** Leaves the pool at full health and disarmed. */
	void Enable() override;

protected:
	/** Only an armed throwable reacts to impacts. */
	bool bArmed = false;

	/** Claims this life's one explosion: false when the throwable has already exploded since it left its pool. */
	bool BeginExplosion();

	/** Where explosions start: the mesh's world location. */
	FVector GetExplosionOrigin() const;

	/** The explosion particle at the actor's location, when one is set. */
	void SpawnExplosionParticle();

	/** A sound from a pooled audio actor at the location, when one is set and a pool manager is registered. */
	void PlayPooledSound(USoundBase* Sound, const FVector& Location);

	/** Radial damage from the mesh over ExplosionRadius, caused by this throwable. */
	void ApplyExplosionDamage(float BaseDamage, TSubclassOf<UDamageType> Type, bool bFullDamage, ECollisionChannel PreventionChannel);

private:
	/** Set by this life's explosion; several hard contacts in one step would otherwise blast again. */
	bool bExploded = false;
};
