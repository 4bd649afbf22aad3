#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "ThrowableObject.generated.h"

/** The base of the throwables: a pickup that acts when thrown. */
UCLASS()
class CINDERMARROW_API AThrowableObject : public APickupableObject
{
	GENERATED_BODY()
};
