#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "Core/Placeables/Pickupables/Pickupable.h"
#include "Core/Pool/PoolableActor.h"
#include "PickupableObject.generated.h"

/** Raised when a hand grabs the pickup. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnGrabPickup);
/** Raised when a hand lets the pickup go. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnReleasePickup);

/** The base of every actor a hand can grab. */
UCLASS()
class CINDERMARROW_API APickupableObject : public AActor, public IPickupable, public IPoolableActor
{
	GENERATED_BODY()

public:
	// Pooling
	/** Leaves the pool: restarts the actor's own activity. */
	void Enable() override;
	/** Enters the pool: stops the actor's own activity. */
	void Disable() override;
	::OnActorEnabledEvent& GetOnActorEnabledEvent() override { return OnActorEnabledEvent; }
	::OnActorDisabledEvent& GetOnActorDisabledEvent() override { return OnActorDisabledEvent; }
	/** In use: whether it is shown in game. */
	bool IsEnabled() override;

private:
	/** Heard once after the actor leaves its pool. */
	UPROPERTY()
	::OnActorEnabledEvent OnActorEnabledEvent;

	/** Heard once before the actor enters its pool. */
	UPROPERTY()
	::OnActorDisabledEvent OnActorDisabledEvent;
};
