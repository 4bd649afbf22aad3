#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SetSpeed.generated.h"

/** Behaviour-tree task: sets the enemy's walking speed. */
UCLASS()
class CINDERMARROW_API UBTTask_SetSpeed : public UBTTaskNode
{
	GENERATED_BODY()
};
