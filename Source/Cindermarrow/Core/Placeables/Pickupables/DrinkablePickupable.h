#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "DrinkablePickupable.generated.h"

/** A pickup the player drinks to restore health. */
UCLASS()
class CINDERMARROW_API ADrinkablePickupable : public APickupableObject
{
	GENERATED_BODY()
};
