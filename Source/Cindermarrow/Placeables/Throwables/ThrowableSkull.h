#pragma once

#include "Placeables/Throwables/ThrowableGrenade.h"
#include "Engine/DamageEvents.h"
#include "ThrowableSkull.generated.h"

/** A skull pickup no hand can select or grab; bullets wear its health down and send it back to its pool. */
UCLASS()
class CINDERMARROW_API AThrowableSkull : public AThrowableGrenade
{
	GENERATED_BODY()

public:
	/** Radial damage of the pickup's own damage and type, then back to the pool; no particle, no sound. */
	UFUNCTION()
	void Explode() override;

	/** Bullets take health; at no health left the skull goes back to its pool. The amount comes back unchanged. */
	UFUNCTION()
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	/** Always held as far as the hands can tell, so none of them selects or grabs it. */
	bool GetIsPickedUp() const override;
};
