#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "ThrowableGrenade.generated.h"

/** A grenade that explodes after it is thrown. */
UCLASS()
class CINDERMARROW_API AThrowableGrenade : public AThrowableObject
{
	GENERATED_BODY()
};
