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
};

/** What a pooled gameplay actor offers so that it can stop and restart its own activity. */
class CINDERMARROW_API IPoolableActor
{
	GENERATED_BODY()

public:
	/** The actor has just left its pool and shows, ticks and collides again: restart its own activity. */
	virtual void Enable() = 0;
	/** The actor is about to be hidden and frozen: stop its own activity. Runs again on repeated disables. */
	virtual void Disable() = 0;
	/** Broadcast by the pool after Enable; its bindings are then removed. */
	virtual ::OnActorEnabledEvent& GetOnActorEnabledEvent() = 0;
	/** Broadcast by the pool before Disable; its bindings are then removed. */
	virtual ::OnActorDisabledEvent& GetOnActorDisabledEvent() = 0;
	/** The implementer's own "in use" answer; the pool does not ask it. */
	virtual bool IsEnabled() = 0;
};
