#pragma once

#include "Placeables/Throwables/ThrowableGrenade.h"
#include "ThrowableSkull.generated.h"

/** A skull thrown by an enemy; the player cannot pick it up. */
UCLASS()
class CINDERMARROW_API AThrowableSkull : public AThrowableGrenade
{
	GENERATED_BODY()
};
