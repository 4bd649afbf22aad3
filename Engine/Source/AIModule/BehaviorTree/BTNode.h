#pragma once

// UBTNode: a node of a behaviour tree. Nodes are shared: a world builds one set per tree asset and every
// behaviour-tree component running that asset uses it, so per-agent state lives in node memory, a zeroed block the
// component keeps for each node (GetInstanceMemorySize bytes, after GetSpecialMemorySize bytes of engine state).

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "Templates/Casts.h"
#include "UObject/Object.h"
#include "BTNode.generated.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBehaviorTreeManager;
class UBlackboardData;
class UBTCompositeNode;

/** Reads node memory as the node's own struct. */
template <typename T>
T* CastInstanceNodeMemory(uint8* NodeMemory)
{
	return reinterpret_cast<T*>(NodeMemory);
}

UCLASS(Abstract, Config=Game)
class AIMODULE_API UBTNode : public UObject
{
	GENERATED_BODY()

public:
	UBTNode() = default;

	/** The node's name in its tree; empty gives its class name. */
	UPROPERTY(EditAnywhere)
	FString NodeName;

	// Memory
	/** Bytes of node memory this node keeps per tree instance. */
	virtual uint16 GetInstanceMemorySize() const { return 0; }
	/** Bytes of engine state kept ahead of the node memory (services and decorators). */
	virtual uint16 GetSpecialMemorySize() const { return 0; }
	/** Sets up the node's (zeroed) memory when a tree instance starts. */
	virtual void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit::Type InitType) const {}
	/** Releases what the node's memory holds when a tree instance stops. */
	virtual void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear::Type CleanupType) const {}
	/** The engine state ahead of the node memory. */
	template <typename T>
	T* GetSpecialNodeMemory(uint8* NodeMemory) const
	{
		return reinterpret_cast<T*>(NodeMemory - GetAlignedSpecialMemorySize());
	}
	/** GetSpecialMemorySize rounded up to the node memory's alignment. */
	uint16 GetAlignedSpecialMemorySize() const;

	// The tree
	/** Runs once in each world's copy of the tree: resolves the node's key selectors against the tree's blackboard.
	 *  Nodes with key selectors they do not reflect resolve them here too, after calling the base. */
	virtual void InitializeFromAsset(UBehaviorTree& Asset);
	/** Resolves every reflected key selector of the node against the blackboard; appends a problem per unknown key
	 *  or disallowed key type, and returns whether there was none. */
	bool ResolveBlackboardKeys(const UBlackboardData* BlackboardAsset, TArray<FBehaviorTreeAssetError>* OutErrors);

	/** The tree asset this node copy belongs to. */
	UBehaviorTree* GetTreeAsset() const { return TreeAsset; }
	/** The tree's blackboard, or null. */
	UBlackboardData* GetBlackboardAsset() const;
	/** The composite this node hangs under (for auxiliary nodes, the composite owning their link); null for the root. */
	UBTCompositeNode* GetParentNode() const { return ParentNode; }
	/** Depth-first pre-order index in the tree: lower runs first and has higher priority. */
	uint16 GetExecutionIndex() const { return ExecutionIndex; }
	/** Offset of the node memory in a tree instance's memory. */
	uint16 GetMemoryOffset() const { return MemoryOffset; }
	uint8 GetTreeDepth() const { return TreeDepth; }
	/** NodeName, or the class name when it is empty. */
	FString GetNodeName() const;
	/** True for nodes that ask for one copy per agent; trees here always share nodes, so such trees are rejected. */
	bool IsInstanced() const { return bCreateNodeInstance; }

	/** Places the node in a world's copy of a tree (tree loading only). */
	void InitializeNode(UBehaviorTree* InTreeAsset, UBTCompositeNode* InParentNode, uint16 InExecutionIndex, uint16 InMemoryOffset, uint8 InTreeDepth);

protected:
	/** One node object per agent; not offered (trees that set it are rejected). */
	bool bCreateNodeInstance = false;

private:
	UBehaviorTree* TreeAsset = nullptr;
	UBTCompositeNode* ParentNode = nullptr;
	uint16 ExecutionIndex = 0;
	uint16 MemoryOffset = 0;
	uint8 TreeDepth = 0;
};
