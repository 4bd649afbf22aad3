#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_OrientToPlayer.generated.h"

/** Behaviour-tree task: turns the enemy to face the player. */
UCLASS()
class CINDERMARROW_API UBTTask_OrientToPlayer : public UBTTaskNode
{
	GENERATED_BODY()
};
