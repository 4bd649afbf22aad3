#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_Jump.generated.h"

/** Behaviour-tree task: makes the enemy jump, with its trail on, and waits for the landing. */
UCLASS()
class CINDERMARROW_API UBTTask_Jump : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_Jump();

	/** Jumps and keeps running; fails without an enemy. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

protected:
	/** Once the jump is used and the enemy no longer falls: the trail fades, the walk slows to 40 and the task succeeds. */
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
