#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "ThrowableStun.generated.h"

/** A charge whose explosion stuns the enemies it reaches; they read how long from it. */
UCLASS()
class CINDERMARROW_API AThrowableStun : public AThrowableObject
{
	GENERATED_BODY()

public:
	/** Stun damage of 5 for its plain impacts. */
	AThrowableStun();

	/** Seconds an enemy hit by this charge's stun damage stays stunned. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float StunTime = 3.f;

	/** Particle, full radial damage on the stun channel, sound, then back to the pool; at most once per life. */
	UFUNCTION()
	void Explode() override;
};
