#pragma once

#include "BehaviorTree/BTNode.h"
#include "BTAuxiliaryNode.generated.h"

/** A node attached to a branch: a service or a decorator. */
UCLASS(Abstract)
class AIMODULE_API UBTAuxiliaryNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTAuxiliaryNode() = default;
};
