#pragma once

#include "Placeables/Throwables/ThrowableObject.h"
#include "ThrowableStun.generated.h"

/** A charge that stuns the enemies around it. */
UCLASS()
class CINDERMARROW_API AThrowableStun : public AThrowableObject
{
	GENERATED_BODY()
};
