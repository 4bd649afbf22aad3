/*
 * Wraps an auxiliary node's overridable hooks, keeping the countdown and the gathered time in
 * special node memory rather than in the node.
 */
#include "BehaviorTree/BTAuxiliaryNode.h"

void UBTAuxiliaryNode::WrappedOnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	PrepareActivation(OwnerComp, NodeMemory);
	OnBecomeRelevant(OwnerComp, NodeMemory);
}

void UBTAuxiliaryNode::WrappedOnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	OnCeaseRelevant(OwnerComp, NodeMemory);
}

void UBTAuxiliaryNode::WrappedTickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	if (!bNotifyTick)
	{
		return;
	}
	FBTAuxiliaryMemory* AuxMemory = GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory);
	AuxMemory->NextTickRemainingTime -= DeltaSeconds;
	AuxMemory->AccumulatedDeltaTime += DeltaSeconds;
	if (AuxMemory->NextTickRemainingTime > 0.f)
	{
		return;
	}
	// With 0.5 s remaining and nothing gathered, ticks of 0.2 s leave 0.3, 0.1 and about -0.1, so
	// the third calls TickNode with 0.6 s. The countdown is not rearmed here: unless
	// SetNextTickTime raises it, TickNode runs on every following tick.
	const float UseDeltaTime = AuxMemory->AccumulatedDeltaTime;
	AuxMemory->AccumulatedDeltaTime = 0.f;
	TickNode(OwnerComp, NodeMemory, UseDeltaTime);
}

float UBTAuxiliaryNode::GetNextTickRemainingTime(uint8* NodeMemory) const
{
	return GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->NextTickRemainingTime;
}

void UBTAuxiliaryNode::SetNextTickTime(uint8* NodeMemory, float RemainingTime) const
{
	GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->NextTickRemainingTime = RemainingTime;
}
