/*
 * Evaluates a decorator's condition and turns a change in it into a request to the behaviour tree
 * component. WrappedCanExecute stores each result in node memory, and ConditionalFlowAbort
 * compares the fresh result with the stored one. Whether the guarded branch is running then
 * decides between the self and lower-priority cases.
 */
#include "BehaviorTree/BTDecorator.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

bool UBTDecorator::WrappedCanExecute(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	// Comparing with != flips the raw value only when bInverseCondition is set.
	const bool bResult = CalculateRawConditionValue(OwnerComp, NodeMemory) != bInverseCondition;
	GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->bLastConditionResult = bResult ? 1 : 0;
	return bResult;
}

void UBTDecorator::ConditionalFlowAbort(UBehaviorTreeComponent& OwnerComp, EBTDecoratorAbortRequest::Type RequestMode) const
{
	uint8* NodeMemory = OwnerComp.GetNodeMemory(this, 0);
	if (!NodeMemory || FlowAbortMode == EBTFlowAbortMode::None)
	{
		return;
	}
	// Must be read before WrappedCanExecute, which overwrites it; afterwards no change of result
	// would ever show.
	const bool bLastResult = GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->bLastConditionResult != 0;
	const bool bPass = WrappedCanExecute(OwnerComp, NodeMemory);
	if (RequestMode == EBTDecoratorAbortRequest::ConditionResultChanged && bPass == bLastResult)
	{
		return;
	}
	const bool bExecuting = OwnerComp.IsExecutingBranch(this, GetChildIndex());
	const bool bAbortsSelf = FlowAbortMode == EBTFlowAbortMode::Self || FlowAbortMode == EBTFlowAbortMode::Both;
	const bool bAbortsLower = FlowAbortMode == EBTFlowAbortMode::LowerPriority || FlowAbortMode == EBTFlowAbortMode::Both;
	if (bExecuting && bAbortsSelf)
	{
		if (!bPass)
		{
			OwnerComp.RequestExecution(this);
		}
		else if (RequestMode == EBTDecoratorAbortRequest::ConditionPassing)
		{
			OwnerComp.RequestBranchRestart(this);
		}
	}
	else if (!bExecuting && bAbortsLower && bPass)
	{
		OwnerComp.RequestExecution(this);
	}
}
