#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SetTargetPoint.generated.h"

/** Behaviour-tree task: writes the point the enemy moves to. */
UCLASS()
class CINDERMARROW_API UBTTask_SetTargetPoint : public UBTTaskNode
{
	GENERATED_BODY()
};
