#pragma once

#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_Sequence.generated.h"

/** Runs its children in order: a failing or aborted child fails it, and the last success succeeds it. */
UCLASS()
class AIMODULE_API UBTComposite_Sequence : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_Sequence();

	int32 GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const override;
	/** A sequence's later children only run after the earlier ones succeeded, so nothing lower can be aborted. */
	bool CanAbortLowerPriority() const override { return false; }
};
