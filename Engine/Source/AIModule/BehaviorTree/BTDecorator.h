#pragma once

#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BTDecorator.generated.h"

/** A condition on a branch. */
UCLASS(Abstract)
class AIMODULE_API UBTDecorator : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTDecorator() = default;
};
