#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateMexicanData.generated.h"

/** Behaviour-tree service: keeps the skull thrower's blackboard keys up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateMexicanData : public UBTService
{
	GENERATED_BODY()
};
