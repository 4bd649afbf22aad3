#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "MeleeWeapon.generated.h"

/** A pickup swung into things that breaks after a number of hits. */
UCLASS()
class CINDERMARROW_API AMeleeWeapon : public APickupableObject
{
	GENERATED_BODY()

public:
	/** Hits left before the weapon breaks. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Durability = 10;

	/** Leaves the pool: full health and a whole weapon of 10 hits, whatever content set as the default. */
	void Enable() override;
};
