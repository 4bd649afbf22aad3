#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_TeleportTo.generated.h"

/** Behaviour-tree task: teleports the enemy to its teleport point. */
UCLASS()
class CINDERMARROW_API UBTTask_TeleportTo : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Turns the enemy toward 100 units above "TeleportPoint" and moves it there between the Mariachi's two teleport
	 *  effects, with its dash sound; fails, changing nothing, without an enemy controller, a blackboard, an enemy or a
	 *  set point. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
