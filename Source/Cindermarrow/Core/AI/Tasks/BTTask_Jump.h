#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_Jump.generated.h"

/** Behaviour-tree task: makes the enemy jump. */
UCLASS()
class CINDERMARROW_API UBTTask_Jump : public UBTTaskNode
{
	GENERATED_BODY()
};
