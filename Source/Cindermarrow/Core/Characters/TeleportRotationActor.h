#pragma once

#include "GameFramework/Actor.h"
#include "Delegates/DelegateCombinations.h"
#include "TeleportRotationActor.generated.h"

class UArrowComponent;
class UScriptingActorEnablerComponent;
class UStaticMeshComponent;

/** Raised once when the player teleports onto the marker; its bindings are cleared after the broadcast. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE(PlayerTeleportedEvent);

/** A placed teleport destination with a fixed facing: the arc snaps to its root and its arrow's rotation. */
UCLASS()
class CINDERMARROW_API ATeleportRotationActor : public AActor
{
	GENERATED_BODY()

public:
	/** Creates the mesh root, the facing arrow and the scripting enabler. */
	ATeleportRotationActor();

	/** The marker's mesh; its location is the destination. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UStaticMeshComponent* MeshComponent = nullptr;

	/** The facing a teleport onto the marker ends with. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UArrowComponent* RotationArrow = nullptr;

	/** Lets scripting switch the marker on and off. */
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	UScriptingActorEnablerComponent* ScriptingActorEnabler = nullptr;

	/** Raised when a teleport ends on the marker. */
	UPROPERTY(BlueprintAssignable)
	::PlayerTeleportedEvent PlayerTeleportedEvent;
};
