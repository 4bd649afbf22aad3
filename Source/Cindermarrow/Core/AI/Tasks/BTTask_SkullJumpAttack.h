#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SkullJumpAttack.generated.h"

/** Behaviour-tree task: launches the rolling skull at the player. */
UCLASS()
class CINDERMARROW_API UBTTask_SkullJumpAttack : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_SkullJumpAttack() = default;

	/** Starts the leap and succeeds at once; the flight and the explosion are the skull's. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
