#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_StraightenSkull.generated.h"

/** Behaviour-tree task: sets the rolling skull upright. */
UCLASS()
class CINDERMARROW_API UBTTask_StraightenSkull : public UBTTaskNode
{
	GENERATED_BODY()
};
