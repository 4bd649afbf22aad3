/*
 * Passes a task's late finish on to the component running it, and collects services, skipping null
 * ones.
 */
#include "BehaviorTree/BTTaskNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

void UBTTaskNode::FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const
{
	OwnerComp.OnTaskFinished(this, TaskResult);
}

void UBTTaskNode::AddService(UBTService* Service)
{
	if (Service)
	{
		Services.Add(Service);
	}
}
