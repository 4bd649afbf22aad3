#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_MeleeAttack.generated.h"

/** Behaviour-tree task: runs the enemy's melee attack. */
UCLASS()
class CINDERMARROW_API UBTTask_MeleeAttack : public UBTTaskNode
{
	GENERATED_BODY()
};
