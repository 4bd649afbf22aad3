#pragma once

#include "BehaviorTree/BTDecorator.h"
#include "BTDecorator_CompareBBEntries.generated.h"

/** Compares two blackboard entries. */
UCLASS()
class AIMODULE_API UBTDecorator_CompareBBEntries : public UBTDecorator
{
	GENERATED_BODY()

public:
	UBTDecorator_CompareBBEntries() = default;
};
