#pragma once

// UBTDecorator: a condition on a composite's child link, checked when a search enters the link; a failing one fails
// the child. With a flow-abort mode it also observes while relevant: Self aborts its running branch when the
// condition turns false (the parent sees a failure), LowerPriority restarts at its link when the condition turns
// true while a lower branch of the same parent runs, Both does either.

#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BTDecorator.generated.h"

/** What makes an observing decorator ask the tree to change its flow. */
namespace EBTDecoratorAbortRequest
{
	enum Type : uint8
	{
		/** Any change while the condition passes (observers of value changes). */
		ConditionPassing,
		/** Only a change of the condition's result. */
		ConditionResultChanged
	};
}

UCLASS(Abstract)
class AIMODULE_API UBTDecorator : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTDecorator() = default;

	/** Which branches a change of the condition aborts. */
	UPROPERTY(EditAnywhere, Category = FlowControl)
	TEnumAsByte<EBTFlowAbortMode::Type> FlowAbortMode = EBTFlowAbortMode::None;

	/** Inverts the condition. */
	UPROPERTY(EditAnywhere, Category = Condition)
	bool bInverseCondition = false;

	/** The condition before inversion. */
	virtual bool CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const { return true; }

	/** The condition with inversion, remembered for observers of result changes. */
	bool WrappedCanExecute(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	EBTFlowAbortMode::Type GetFlowAbortMode() const { return FlowAbortMode; }
	bool IsInversed() const { return bInverseCondition; }

	/** An observed value changed: evaluates the condition and asks the tree for the abort or restart that the flow
	 *  abort mode and the request mode call for. */
	void ConditionalFlowAbort(UBehaviorTreeComponent& OwnerComp, EBTDecoratorAbortRequest::Type RequestMode) const;
};
