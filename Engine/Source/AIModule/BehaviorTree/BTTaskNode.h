#pragma once

#include "BehaviorTree/BTNode.h"
#include "BTTaskNode.generated.h"

/** A leaf of a behaviour tree that does the work. */
UCLASS(Abstract)
class AIMODULE_API UBTTaskNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTTaskNode() = default;
};
