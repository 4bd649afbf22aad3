#pragma once

// UBehaviorTree: a behaviour-tree asset: a root composite (children, decorators on child links, services on
// composites and tasks, each node with its property values) and the blackboard its nodes' keys refer to. Running
// components never use these nodes directly: each world copies them once (see UBehaviorTreeManager).

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "BehaviorTree.generated.h"

class UBlackboardData;
class UBTCompositeNode;

UCLASS(BlueprintType)
class AIMODULE_API UBehaviorTree : public UObject
{
	GENERATED_BODY()

public:
	UBehaviorTree() = default;

	/** The composite every search starts from. */
	UPROPERTY(EditAnywhere)
	UBTCompositeNode* RootNode = nullptr;

	/** The blackboard the nodes' key selectors name keys of. */
	UPROPERTY(EditAnywhere)
	UBlackboardData* BlackboardAsset = nullptr;

	/**
	 * Checks the asset as loaded, for content loaders: resolves every node's key selectors against BlackboardAsset
	 * (an unknown key or one of a type the node does not accept is a problem), and checks the structure: a root, no
	 * empty or repeated entries, no cycles, no instanced nodes, a parallel's main task and background, and no
	 * lower-priority aborts under composites that have no lower priority (sequences and parallels). Appends problems;
	 * true when there are none.
	 */
	bool Validate(TArray<FBehaviorTreeAssetError>& OutErrors);
};
