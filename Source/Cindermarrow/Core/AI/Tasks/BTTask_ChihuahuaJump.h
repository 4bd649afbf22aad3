#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ChihuahuaJump.generated.h"

/** Behaviour-tree task: runs the dog's jump along its predicted arc. */
UCLASS()
class CINDERMARROW_API UBTTask_ChihuahuaJump : public UBTTaskNode
{
	GENERATED_BODY()

public:
	/** Sets the class defaults; touches no world, service or asset. */
	UBTTask_ChihuahuaJump();
};
