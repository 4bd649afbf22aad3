#pragma once

// ATriggerBox: a box-shaped trigger: "CollisionComp", profile "Trigger".

#include "Engine/TriggerBase.h"
#include "TriggerBox.generated.h"

UCLASS()
class ENGINE_API ATriggerBox : public ATriggerBase
{
	GENERATED_BODY()

public:
	ATriggerBox();
};
