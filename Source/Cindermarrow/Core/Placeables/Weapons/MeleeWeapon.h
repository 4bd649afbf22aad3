#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "MeleeWeapon.generated.h"

/** A pickup that deals damage when swung into something. */
UCLASS()
class CINDERMARROW_API AMeleeWeapon : public APickupableObject
{
	GENERATED_BODY()
};
