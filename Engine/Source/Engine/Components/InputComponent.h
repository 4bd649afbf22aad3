#pragma once

// UInputComponent: the action and axis bindings of one object in the player's input stack. The player controller
// has one from its creation; possession by the local player gives the pawn its own and has the pawn bind it.

#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInputComponent() = default;

	/** Higher priorities sit higher in the stack among pushed components. */
	int32 Priority = 0;

	/** Whether keys stop at this component even without a matching binding. */
	bool bBlockInput = false;
};
