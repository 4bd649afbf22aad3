#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_CalculateDashPoint.generated.h"

/** Behaviour-tree task: chooses the point the enemy dashes to. */
UCLASS()
class CINDERMARROW_API UBTTask_CalculateDashPoint : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Launches the Mariachi sideways, 75 degrees off its aim on alternating sides, and writes the point on its aim
	 *  line it dashes past into "DashPoint" and TargetLocation; fails, changing nothing, without a blackboard, an
	 *  enemy with a target more than 1000 units away, or a Mariachi. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

	/** Side of the next dash, +1 or -1. Node data: every enemy running the tree shares it. */
	float DashSide = 1.f;
};
