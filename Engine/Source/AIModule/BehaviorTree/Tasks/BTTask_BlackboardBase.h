#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BlackboardBase.generated.h"

/** A task that works on one blackboard key. */
UCLASS(Abstract)
class AIMODULE_API UBTTask_BlackboardBase : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_BlackboardBase() = default;

	/** The key the task reads or writes. */
	UPROPERTY(EditAnywhere, Category = Blackboard)
	FBlackboardKeySelector BlackboardKey;

	FName GetSelectedBlackboardKey() const { return BlackboardKey.SelectedKeyName; }
};
