#pragma once

#include "GameFramework/Actor.h"
#include "ImpactEffect.generated.h"

class UDecalComponent;
class UParticleSystem;

/** A pooled mark where a shot lands: a decal, and the table key of the particle effect that plays there. */
UCLASS()
class CINDERMARROW_API AImpactEffect : public AActor
{
	GENERATED_BODY()

public:
	/** Never ticks; creates the decal "Element Decal" as the root and the particle asset "Particle Decal". */
	AImpactEffect();

	/** The decal that shows where the actor is placed. */
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	UDecalComponent* ElementDecal = nullptr;

	/** A particle-system subobject kept for content; nothing reads it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UParticleSystem* ParticleCmp = nullptr;

	/** The particle manager's table key of the effect Play spawns. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ParticleKey;

	/** Spawns the effect under ParticleKey where the actor stands, auto-destroying; nothing for a key the particle
	 *  manager does not have. */
	UFUNCTION()
	void Play();
};
