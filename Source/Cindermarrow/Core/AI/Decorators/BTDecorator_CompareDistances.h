#pragma once

#include "BehaviorTree/Decorators/BTDecorator_CompareBBEntries.h"
#include "BTDecorator_CompareDistances.generated.h"

/** Behaviour-tree decorator: compares two blackboard entries. */
UCLASS()
class CINDERMARROW_API UBTDecorator_CompareDistances : public UBTDecorator_CompareBBEntries
{
	GENERATED_BODY()
};
