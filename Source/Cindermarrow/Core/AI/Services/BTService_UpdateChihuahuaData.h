#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateChihuahuaData.generated.h"

/** Behaviour-tree service: keeps the dog's blackboard keys up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateChihuahuaData : public UBTService
{
	GENERATED_BODY()
};
