#pragma once

#include "GameFramework/Pawn.h"
#include "MotionControllerPawn.generated.h"

/** The player: headset, capsule, holsters, health and the two hands. */
UCLASS()
class CINDERMARROW_API AMotionControllerPawn : public APawn
{
	GENERATED_BODY()
};
