#pragma once

// UParticleSystem: a particle effect asset. Nothing is drawn; an effect only lasts a while, or loops.

#include "UObject/Object.h"
#include "ParticleSystem.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UParticleSystem : public UObject
{
	GENERATED_BODY()

public:
	UParticleSystem() = default;

	/** Seconds after activation at which the effect completes, unless it loops. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Lifetime = 0.f;

	/** Whether the effect runs until it is deactivated. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bLooping = false;
};
