#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_CheckShootLine.generated.h"

/** Behaviour-tree task: checks for a clear line to the player. */
UCLASS()
class CINDERMARROW_API UBTTask_CheckShootLine : public UBTTaskNode
{
	GENERATED_BODY()
};
