#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_PreCharge.generated.h"

/** Behaviour-tree task: prepares the dog's charge. */
UCLASS()
class CINDERMARROW_API UBTTask_PreCharge : public UBTTaskNode
{
	GENERATED_BODY()
};
