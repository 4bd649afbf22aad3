#pragma once

// UBehaviorTreeManager: a world's behaviour-tree service. On a tree asset's first use in the world it copies the
// asset's nodes (each copy takes the asset node's reflected values; unreflected members start from the
// constructor), numbers them in depth-first pre-order and lays out their node memory; every component running
// that asset shares the copy until the world goes. It also frees, at the end of each frame, the memory of trees
// stopped while their own callbacks were running.

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "BehaviorTreeManager.generated.h"

class UBehaviorTree;
class UBTAuxiliaryNode;
class UBTCompositeNode;
class UBTNode;
class UBTTaskNode;
class UWorld;

/** A world's copy of one tree asset. */
struct AIMODULE_API FBehaviorTreeTemplate
{
	UBehaviorTree* Asset = nullptr;
	UBTCompositeNode* RootNode = nullptr;
	/** Every node copy, by execution index. */
	TArray<UBTNode*> Nodes;
	/** Bytes of node memory one tree instance needs. */
	int32 InstanceMemorySize = 0;
	int32 NumAuxNodes = 0;
	int32 NumTasks = 0;
};

UCLASS(Transient)
class AIMODULE_API UBehaviorTreeManager : public UObject
{
	GENERATED_BODY()

public:
	UBehaviorTreeManager() = default;

	/** The world's manager, created on first use; null without a world. */
	static UBehaviorTreeManager* GetCurrent(UWorld* World);

	/** The world's copy of the asset, built on first use; null, with an error logged, for an asset without a root
	 *  or one too large to lay out. */
	const FBehaviorTreeTemplate* LoadTree(UBehaviorTree& Asset);

	/** Keeps a stopped tree's memory until the end of the frame. */
	void DeferMemoryRelease(TArray<uint8>&& Memory);
	/** Frees the memory deferred so far (end of frame). */
	void ReleaseDeferredMemory();
	/** Buffers waiting for the end of the frame. */
	int32 NumDeferredReleases() const { return DeferredMemory.Num(); }

private:
	/** Hooks the end-of-frame clean-up and the teardown into the world. */
	void RegisterWithWorld(UWorld& World);
	FBehaviorTreeTemplate* BuildTemplate(UBehaviorTree& Asset);

	TMap<UBehaviorTree*, int32> TemplateIndices;
	TArray<TUniquePtr<FBehaviorTreeTemplate>> Templates;
	TArray<TArray<uint8>> DeferredMemory;
};
