#pragma once

#include "Engine/TriggerBox.h"
#include "PlayerMessageTriggerBox.generated.h"

/** A trigger box that shows the player a message when entered. */
UCLASS()
class CINDERMARROW_API APlayerMessageTriggerBox : public ATriggerBox
{
	GENERATED_BODY()
};
