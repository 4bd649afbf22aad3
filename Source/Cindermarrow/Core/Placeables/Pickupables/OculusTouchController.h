#pragma once

#include "Core/Placeables/Pickupables/PickupableObject.h"
#include "OculusTouchController.generated.h"

/** The controller buttons that a touch hint lights up. */
UENUM()
enum class EControllerTouchHint : uint8
{
	CTH_Grab = 0,
	CTH_Shoot = 1,
	CTH_SlowMotion = 2,
	CTH_Teleport = 3
};

/** The visible hand-controller model with its touch hints. */
UCLASS()
class CINDERMARROW_API AOculusTouchController : public APickupableObject
{
	GENERATED_BODY()
};
