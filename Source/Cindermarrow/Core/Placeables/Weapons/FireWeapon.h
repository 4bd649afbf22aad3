#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "FireWeapon.generated.h"

/** The base of the guns: a pickup that shoots. */
UCLASS()
class CINDERMARROW_API AFireWeapon : public APickupableObject
{
	GENERATED_BODY()
};
