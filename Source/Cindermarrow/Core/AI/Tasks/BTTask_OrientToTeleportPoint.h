#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_OrientToTeleportPoint.generated.h"

/** Behaviour-tree task: turns the enemy to face its teleport point. */
UCLASS()
class CINDERMARROW_API UBTTask_OrientToTeleportPoint : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Readies the Mariachi's dash and turns it, pitch included, toward 100 units above "TeleportPoint"; fails,
	 *  changing nothing, without an enemy controller, a blackboard, a Mariachi or a set point. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
