#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "Delegates/DelegateCombinations.h"
#include "AltarObject.generated.h"

/** Raised when the player picks the object up. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(AltarObjectPicked);

/** A pickup that belongs on the altar and announces when it is picked. */
UCLASS()
class CINDERMARROW_API AAltarObject : public APickupableObject
{
	GENERATED_BODY()
};
