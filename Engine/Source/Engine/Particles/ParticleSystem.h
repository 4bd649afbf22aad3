#pragma once

// UParticleSystem: a particle effect asset. Nothing is drawn; an effect lasts a while, or loops until it is
// deactivated, and offers defaults for the parameters its components may set.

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

	/** Values of the float parameters for components that do not set them. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<FName, float> FloatParameters;

	/** Values of the vector parameters for components that do not set them. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<FName, FVector> VectorParameters;

	/** The default of the float parameter; false when the effect has none. */
	bool GetFloatParameterDefault(FName Name, float& OutValue) const;
	/** The default of the vector parameter; false when the effect has none. */
	bool GetVectorParameterDefault(FName Name, FVector& OutValue) const;
};
