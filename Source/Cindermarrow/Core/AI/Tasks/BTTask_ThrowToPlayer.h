#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ThrowToPlayer.generated.h"

/** Behaviour-tree task: makes the enemy throw at the player. */
UCLASS()
class CINDERMARROW_API UBTTask_ThrowToPlayer : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Asks for the Mexican's throw animation, whose release throws, and counts "Ammo" down while it is above 0;
	 *  fails without a blackboard or a Mexican. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
