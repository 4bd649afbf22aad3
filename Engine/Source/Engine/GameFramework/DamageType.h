#pragma once

#include "UObject/Object.h"
#include "DamageType.generated.h"

/** Describes a kind of damage; receivers compare its class. Subclasses tune the response through these defaults. */
UCLASS(Const, Blueprintable, BlueprintType)
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()

public:
	UDamageType() = default;

	/** True for damage the world deals (falling, kill volumes) rather than an instigator. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bCausedByWorld = false;

	/** Whether the damage impulse is divided by the hit body's mass. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bScaleMomentumByMass = true;

	/** Whether radial damage pushes with a velocity change instead of an impulse. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bRadialDamageVelChange = false;

	/** Impulse given to damaged physics bodies (the stand-in gives none). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float DamageImpulse = 800.f;

	/** Impulse given to destructible meshes. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float DestructibleImpulse = 800.f;

	/** How far destruction spreads on destructible meshes. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float DestructibleDamageSpreadScale = 1.f;

	/** Falloff exponent of this type's radial damage. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float DamageFalloff = 1.f;
};
