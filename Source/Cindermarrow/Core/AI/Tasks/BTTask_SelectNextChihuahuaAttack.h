#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SelectNextChihuahuaAttack.generated.h"

/** Behaviour-tree task: chooses the dog's next attack, charge or jump, with equal chance. */
UCLASS()
class CINDERMARROW_API UBTTask_SelectNextChihuahuaAttack : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_SelectNextChihuahuaAttack() = default;

	/** Writes the choice into "ChihuahuaState"; fails without a dog or a blackboard. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
