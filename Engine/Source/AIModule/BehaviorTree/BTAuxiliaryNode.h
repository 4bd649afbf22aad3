#pragma once

// UBTAuxiliaryNode: a node attached to a branch, a service or a decorator. While its branch is on the active path
// it is relevant: it hears OnBecomeRelevant and OnCeaseRelevant, and with bNotifyTick its TickNode runs on the
// tree's ticks once its interval has run out.

#include "BehaviorTree/BTNode.h"
#include "BTAuxiliaryNode.generated.h"

UCLASS(Abstract)
class AIMODULE_API UBTAuxiliaryNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTAuxiliaryNode() = default;

	uint16 GetSpecialMemorySize() const override { return sizeof(FBTAuxiliaryMemory); }

	// Engine side, called by the behaviour-tree component
	/** The node's branch entered the active path: prepares the interval, then OnBecomeRelevant. */
	void WrappedOnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	/** The node's branch left the active path. */
	void WrappedOnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	/** One tree tick while relevant: counts the interval down and runs TickNode when it has run out. */
	void WrappedTickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds);
	/** Whether TickNode runs at all. */
	bool WantsTick() const { return bNotifyTick; }

	/** Seconds until TickNode next runs. */
	float GetNextTickRemainingTime(uint8* NodeMemory) const;
	/** Sets the seconds until TickNode next runs; at or below 0 it runs every tick. */
	void SetNextTickTime(uint8* NodeMemory, float RemainingTime) const;

	/** The child link of the parent composite a decorator guards; for services, the link of the node they sit on
	 *  (INDEX_NONE on a composite). */
	int32 GetChildIndex() const { return ChildIndex; }
	/** Records where the node sits (tree loading only). */
	void InitializeParentLink(int32 InChildIndex) { ChildIndex = InChildIndex; }

protected:
	/** The branch entered the active path. */
	virtual void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) {}
	/** The branch left the active path. */
	virtual void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) {}
	/** Runs while relevant, every interval; DeltaSeconds is the time gathered since the last call. */
	virtual void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) {}
	/** Engine preparation before OnBecomeRelevant (services arm their interval). */
	virtual void PrepareActivation(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) {}

	/** Whether TickNode runs while relevant. */
	bool bNotifyTick = false;

private:
	int32 ChildIndex = INDEX_NONE;
};
