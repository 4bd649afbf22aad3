#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SkullFacePlayer.generated.h"

/** Behaviour-tree task: turns the rolling skull to face the player, then laughs. */
UCLASS()
class CINDERMARROW_API UBTTask_SkullFacePlayer : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_SkullFacePlayer();

	/** Aims the skull at its target and keeps running; fails without a skull or a target. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

protected:
	/** Turns a step; at arrival plays the war cry and succeeds. */
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
