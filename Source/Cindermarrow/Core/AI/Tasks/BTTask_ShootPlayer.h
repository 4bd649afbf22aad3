#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ShootPlayer.generated.h"

/** Behaviour-tree task: makes the enemy shoot at the player. */
UCLASS()
class CINDERMARROW_API UBTTask_ShootPlayer : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Fires one of the Bandit's shots and counts "Ammo" down while it is above 0; fails without a blackboard or a
	 *  Bandit. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
