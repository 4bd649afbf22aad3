#pragma once

#include "UObject/Interface.h"
#include "Pickupable.generated.h"

/** Reflected side of the interface of everything a hand can hold. */
UINTERFACE(MinimalAPI)
class UPickupable : public UInterface
{
	GENERATED_BODY()
};

/** What a hand can do with an object it selects, holds, fires and drops. */
class CINDERMARROW_API IPickupable
{
	GENERATED_BODY()
};
