#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_TeleportTo.generated.h"

/** Behaviour-tree task: teleports the enemy to its teleport point. */
UCLASS()
class CINDERMARROW_API UBTTask_TeleportTo : public UBTTaskNode
{
	GENERATED_BODY()
};
