#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_CalculateDashPoint.generated.h"

/** Behaviour-tree task: chooses the point the enemy dashes to. */
UCLASS()
class CINDERMARROW_API UBTTask_CalculateDashPoint : public UBTTaskNode
{
	GENERATED_BODY()
};
