#include "Core/Characters/UserMotionController.h"

#include "Core/Placeables/Pickupables/PickupableObject.h"

void AUserMotionController::DropActor()
{
	if (!AttachedObject)
	{
		return;
	}
	// TODO(hands): zero the held mesh's velocities during the pull-in, then release the physics handle.
	AttachedObject->OnDropped();
	AttachedObject = nullptr;
}

void AUserMotionController::SetupHand(AMotionControllerPawn* Pawn, EControllerHand InHand, float InGrabRange)
{
	GrabRange = InGrabRange;
	MotionControllerPawn = Pawn;
	Hand = InHand;
	// TODO(hands): spawn the throw arc as SpawnThrowArc does.
}
