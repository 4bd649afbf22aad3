#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ChihuahuaJump.generated.h"

/** Behaviour-tree task: runs the dog's jump along its predicted arc. */
UCLASS()
class CINDERMARROW_API UBTTask_ChihuahuaJump : public UBTTaskNode
{
	GENERATED_BODY()
};
