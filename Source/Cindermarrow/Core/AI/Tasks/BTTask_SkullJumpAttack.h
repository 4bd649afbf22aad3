#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SkullJumpAttack.generated.h"

/** Behaviour-tree task: runs the rolling skull's jump attack. */
UCLASS()
class CINDERMARROW_API UBTTask_SkullJumpAttack : public UBTTaskNode
{
	GENERATED_BODY()
};
