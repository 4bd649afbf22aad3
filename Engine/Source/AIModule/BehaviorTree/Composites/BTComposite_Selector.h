#pragma once

#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_Selector.generated.h"

/** Tries its children in order: the first success succeeds it, and it fails when all fail. */
UCLASS()
class AIMODULE_API UBTComposite_Selector : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_Selector();

	int32 GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const override;
};
