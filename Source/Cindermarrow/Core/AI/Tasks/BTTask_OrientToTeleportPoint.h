#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_OrientToTeleportPoint.generated.h"

/** Behaviour-tree task: turns the enemy to face its teleport point. */
UCLASS()
class CINDERMARROW_API UBTTask_OrientToTeleportPoint : public UBTTaskNode
{
	GENERATED_BODY()
};
