#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateBanditData.generated.h"

/** Behaviour-tree service: keeps the bandit's blackboard keys up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateBanditData : public UBTService
{
	GENERATED_BODY()
};
