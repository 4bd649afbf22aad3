#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ChihuahuaJump.generated.h"

/** Behaviour-tree task: flies the dog's jump along its predicted arc onto the player. */
UCLASS()
class CINDERMARROW_API UBTTask_ChihuahuaJump : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_ChihuahuaJump();

	/** Starts a jump (unless combat's first jump is already under way) and keeps running; fails without a dog or a blackboard. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

protected:
	/** After take-off, moves the dog along the arc, shows the progress and arms the feet from 40 percent of the flight; succeeds at the end, fails on an arc that cannot be flown. */
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
