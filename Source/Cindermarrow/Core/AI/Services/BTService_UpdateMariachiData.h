#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateMariachiData.generated.h"

/** Behaviour-tree service: keeps the mariachi's blackboard keys up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateMariachiData : public UBTService
{
	GENERATED_BODY()
};
