#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BackJump.generated.h"

/** Behaviour-tree task: makes the enemy jump away from the player. */
UCLASS()
class CINDERMARROW_API UBTTask_BackJump : public UBTTaskNode
{
	GENERATED_BODY()
};
