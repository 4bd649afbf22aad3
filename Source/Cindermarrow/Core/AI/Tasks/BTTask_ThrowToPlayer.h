#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ThrowToPlayer.generated.h"

/** Behaviour-tree task: makes the enemy throw at the player. */
UCLASS()
class CINDERMARROW_API UBTTask_ThrowToPlayer : public UBTTaskNode
{
	GENERATED_BODY()
};
