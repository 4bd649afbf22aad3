#pragma once

#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BTService.generated.h"

/** Runs at an interval while its branch is active. */
UCLASS(Abstract)
class AIMODULE_API UBTService : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTService() = default;
};
