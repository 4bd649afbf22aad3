#pragma once

#include "UObject/Interface.h"
#include "InputCoreTypes.h"
#include "Pickupable.generated.h"

class AUserMotionController;
class UAnimSequenceBase;

/** Reflected side of the interface of everything a hand can hold. */
UINTERFACE(MinimalAPI)
class UPickupable : public UInterface
{
	GENERATED_BODY()
};

/**
 * What a hand can do with an object it selects, holds, fires and drops. Only native code calls it, through a cast of
 * the actor; the hands drive it. Every hand value other than Left counts as the right hand.
 */
class CINDERMARROW_API IPickupable
{
	GENERATED_BODY()

public:
	// Selection
	/** A hand points at or touches the object. */
	virtual void OnSelected(EControllerHand Hand) = 0;
	/** That hand no longer selects it. */
	virtual void OnDeselected(EControllerHand Hand) = 0;
	/** Forgets every hand's selection. */
	virtual void ResetSelection() = 0;

	// Holding
	/** A hand has grabbed the object. */
	virtual void OnPickedUp(AUserMotionController* Hand) = 0;
	/** The holding hand has released it. */
	virtual void OnDropped() = 0;
	/** The trigger of the holding hand was pressed. */
	virtual void OnShoot() = 0;
	/** That trigger was released. */
	virtual void OnStopShoot() = 0;

	// Queries
	/** A hand holds it; a held object cannot be selected or grabbed by the other hand. */
	virtual bool GetIsPickedUp() const = 0;
	/** Whether that hand selects it; the hands' grab trace reads it. */
	virtual bool IsSelectedByHand(EControllerHand Hand) const = 0;
	/** Whether either hand selects it; the grab point shows its indicator from it. */
	virtual bool IsSelected() const = 0;
	/** The socket at which that hand's physics handle grabs the mesh; None grabs at the mesh origin. */
	virtual FName GetGrabHandleName(EControllerHand Hand) = 0;
	/** The hand pose while holding it. */
	virtual UAnimSequenceBase* GetGrabAnimation() const = 0;
};
