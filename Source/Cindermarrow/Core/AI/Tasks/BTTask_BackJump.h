#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BackJump.generated.h"

/** Behaviour-tree task: flies the dog back along a back-jump arc. */
UCLASS()
class CINDERMARROW_API UBTTask_BackJump : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_BackJump();

	/** Computes the back-jump arc and keeps running; fails without a dog. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

protected:
	/** Moves the dog along the arc; succeeds at its end, fails on an arc that cannot be flown. */
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
