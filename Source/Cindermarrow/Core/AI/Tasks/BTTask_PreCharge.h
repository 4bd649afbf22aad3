#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_PreCharge.generated.h"

/** Behaviour-tree task: prepares the dog's charge. */
UCLASS()
class CINDERMARROW_API UBTTask_PreCharge : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	UBTTask_PreCharge();
};
