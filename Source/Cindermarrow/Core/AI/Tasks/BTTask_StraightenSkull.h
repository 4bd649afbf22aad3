#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_StraightenSkull.generated.h"

/** Behaviour-tree task: stands the rolling skull upright again. */
UCLASS()
class CINDERMARROW_API UBTTask_StraightenSkull : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_StraightenSkull();

	/** Stops the skull's physics, aims it upright and keeps running; fails without a skull. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

protected:
	/** Turns a step; succeeds once upright. */
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
