#pragma once

#include "UObject/Interface.h"
#include "Delegates/DelegateCombinations.h"
#include "PoolableActor.generated.h"

/** Raised once after a pooled actor leaves its pool; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnActorEnabledEvent);
/** Raised once before a pooled actor enters its pool; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnActorDisabledEvent);

/** Reflected side of the interface of pooled gameplay actors. */
UINTERFACE(MinimalAPI)
class UPoolableActor : public UInterface
{
	GENERATED_BODY()

public:
	/** Sets the class defaults. */
	UPoolableActor();
};

/** What a pooled gameplay actor offers so that it can stop and restart its own activity. */
class CINDERMARROW_API IPoolableActor
{
	GENERATED_BODY()
};
