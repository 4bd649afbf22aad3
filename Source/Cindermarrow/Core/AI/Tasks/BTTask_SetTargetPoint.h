#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SetTargetPoint.generated.h"

/** Behaviour-tree task: writes the point the enemy moves to. */
UCLASS()
class CINDERMARROW_API UBTTask_SetTargetPoint : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Writes the enemy's TrackingReference, null included, into "Player"; fails without a blackboard or an enemy. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
