#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "TeleportRotationActor.generated.h"

/** Raised once when the player teleports onto the marker; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(PlayerTeleportedEvent);

/** A placed teleport destination with a fixed facing. */
UCLASS()
class CINDERMARROW_API ATeleportRotationActor : public AActor
{
	GENERATED_BODY()
};
