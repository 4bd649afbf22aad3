#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SetSpeed.generated.h"

/** Behaviour-tree task: sets the enemy's walking speed. */
UCLASS()
class CINDERMARROW_API UBTTask_SetSpeed : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** The walking speed to set. */
	UPROPERTY(EditAnywhere)
	float speed = 0.f;

	/** Gives the enemy's character movement the walking speed; fails without a blackboard or an enemy. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
