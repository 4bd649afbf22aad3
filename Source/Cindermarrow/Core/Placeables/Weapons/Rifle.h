#pragma once

#include "Core/Placeables/Weapons/FireWeapon.h"
#include "Rifle.generated.h"

/** A gun picked up in the level; the first bullet that hits it while held knocks it out of the hand. */
UCLASS()
class CINDERMARROW_API ARifle : public AFireWeapon
{
	GENERATED_BODY()

public:
	/** A bullet hit while held knocks the rifle out of the hand; the amount comes back unchanged. */
	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
};
