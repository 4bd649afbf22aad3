#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_MeleeAttack.generated.h"

/** Behaviour-tree task: runs the enemy's melee attack. */
UCLASS()
class CINDERMARROW_API UBTTask_MeleeAttack : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Mexicans and Mariachis ask for their attack animation; other enemies with a right fist that touches the player
	 *  or the altar hurt their DamageReference once. Fails without an enemy. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
