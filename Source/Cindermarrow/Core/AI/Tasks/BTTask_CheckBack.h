#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_CheckBack.generated.h"

/** Behaviour-tree task: checks that the dog has room behind it for a back-jump. */
UCLASS()
class CINDERMARROW_API UBTTask_CheckBack : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_CheckBack() = default;

	/** Succeeds when the dog's capsule can sweep BackJumpRange backwards without a blocking hit. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
