#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_CheckBack.generated.h"

/** Behaviour-tree task: checks for room behind the enemy. */
UCLASS()
class CINDERMARROW_API UBTTask_CheckBack : public UBTTaskNode
{
	GENERATED_BODY()
};
