#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_OrientToPlayer.generated.h"

/** Behaviour-tree task: turns the enemy to face the player. */
UCLASS()
class CINDERMARROW_API UBTTask_OrientToPlayer : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Only remember the enemy's own location instead of turning it. */
	UPROPERTY(EditAnywhere)
	bool onlyUpdate = false;

	/** Turns the enemy toward its target, or with onlyUpdate remembers where it stands; fails without an enemy. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
