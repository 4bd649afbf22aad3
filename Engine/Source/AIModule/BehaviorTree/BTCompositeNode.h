#pragma once

// UBTCompositeNode: a branching node. It chooses which child link the flow enters next and what it itself returns
// to its parent; its services run while it is on the active path. Children, their decorators and the services are
// built with AddChild, AddChildDecorator and AddService.

#include "BehaviorTree/BTNode.h"
#include "BTCompositeNode.generated.h"

class UBTDecorator;
class UBTService;
class UBTTaskNode;

UCLASS(Abstract)
class AIMODULE_API UBTCompositeNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTCompositeNode() = default;

	/** The child links, in priority order (shared, not reflected). */
	TArray<FBTCompositeChild> Children;
	/** Services that run while this composite is on the active path (shared, not reflected). */
	TArray<UBTService*> Services;

	// Building
	/** Appends a child link to a composite or a task; returns its index, or INDEX_NONE for anything else. */
	int32 AddChild(UBTNode* Child);
	/** Adds a decorator to a child link; false for a bad index or a null decorator. */
	bool AddChildDecorator(int32 ChildIndex, UBTDecorator* Decorator);
	/** Appends a service. */
	void AddService(UBTService* Service);

	// Flow
	/**
	 * The next child link to enter after PrevChild (NotInitialized when the composite is entered) ended with
	 * InOutResult; or ReturnToParent with the composite's own result in InOutResult; or Wait when a parallel child
	 * keeps running.
	 */
	virtual int32 GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const;
	/** A task child was executed and gave this result (InProgress for one that keeps running). */
	virtual void NotifyChildExecution(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 ChildIndex, EBTNodeResult::Type NodeResult) const {}
	/** Whether decorators on this composite's children may abort lower-priority branches. */
	virtual bool CanAbortLowerPriority() const { return true; }

	uint16 GetInstanceMemorySize() const override { return sizeof(FBTCompositeMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit::Type InitType) const override;

	// Structure
	int32 GetChildrenNum() const { return Children.Num(); }
	/** The composite or task of a child link, or null. */
	UBTNode* GetChildNode(int32 ChildIndex) const;
	/** The link holding this node (a child or one of the links' decorators), or INDEX_NONE. */
	int32 GetChildIndex(const UBTNode& ChildNode) const;
	/** The first execution index of a link: its first decorator, else its node. */
	uint16 GetChildExecutionIndex(int32 ChildIndex) const;
	/** The highest execution index inside this composite. */
	uint16 GetLastExecutionIndex() const { return LastExecutionIndex; }
	/** The highest execution index inside a child link. */
	uint16 GetChildLastExecutionIndex(int32 ChildIndex) const;
	/** Records the subtree's last index (tree loading only). */
	void InitializeComposite(uint16 InLastExecutionIndex) { LastExecutionIndex = InLastExecutionIndex; }

private:
	uint16 LastExecutionIndex = 0;
};
