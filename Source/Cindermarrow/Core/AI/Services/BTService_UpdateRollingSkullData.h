#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateRollingSkullData.generated.h"

/** Behaviour-tree service: keeps the rolling skull's blackboard keys up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateRollingSkullData : public UBTService
{
	GENERATED_BODY()
};
