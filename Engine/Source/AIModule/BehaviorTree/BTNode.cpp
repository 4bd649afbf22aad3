/*
 * Places a node in a world's copy of a tree and links its blackboard key selectors to real keys.
 * InitializeNode records the tree, and until it has run GetBlackboardAsset answers null. Selectors
 * are found by reflection, both for loading, which drops the problems, and for validation, which
 * collects them.
 */
#include "BehaviorTree/BTNode.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardData.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Node memory blocks start on this boundary. */
	constexpr uint16 NodeMemoryAlignment = 8;
}

uint16 UBTNode::GetAlignedSpecialMemorySize() const
{
	const uint16 Size = GetSpecialMemorySize();
	// Adding 7 before the integer division rounds up: 12 gives 19 / 8 * 8 = 16, while 0 and 8 stay
	// as they are.
	return static_cast<uint16>((Size + NodeMemoryAlignment - 1) / NodeMemoryAlignment * NodeMemoryAlignment);
}

void UBTNode::InitializeFromAsset(UBehaviorTree& Asset)
{
	ResolveBlackboardKeys(Asset.BlackboardAsset, nullptr);
}

bool UBTNode::ResolveBlackboardKeys(const UBlackboardData* BlackboardAsset, TArray<FBehaviorTreeAssetError>* OutErrors)
{
	bool bResolved = true;
	UScriptStruct* SelectorStruct = FBlackboardKeySelector::StaticStruct();
	for (FProperty* Property : GetClass()->GetProperties())
	{
		// Only direct members of exactly this struct match; a selector held in an array is passed
		// over.
		if (Property->GetKind() != EPropertyKind::Struct || static_cast<FStructProperty*>(Property)->Struct != SelectorStruct)
		{
			continue;
		}
		FBlackboardKeySelector& Selector = *static_cast<FBlackboardKeySelector*>(Property->ContainerPtrToValuePtr(this));
		FString Error;
		if (!BlackboardAsset)
		{
			// Drops a key resolved earlier, so the selector keeps nothing from a former
			// blackboard. An unselected key is no problem.
			Selector.InvalidateResolvedKey();
			if (!Selector.IsNone())
			{
				Error = FString::Printf(TEXT("key '%s' is selected, but the tree has no blackboard"), *Selector.SelectedKeyName.ToString());
			}
		}
		else
		{
			Selector.ResolveSelectedKey(*BlackboardAsset, &Error);
		}
		if (!Error.IsEmpty())
		{
			bResolved = false;
			if (OutErrors)
			{
				OutErrors->Add({ this, Property->GetFName(), Error });
			}
		}
	}
	return bResolved;
}

UBlackboardData* UBTNode::GetBlackboardAsset() const
{
	return TreeAsset ? TreeAsset->BlackboardAsset : nullptr;
}

FString UBTNode::GetNodeName() const
{
	return NodeName.IsEmpty() ? GetClass()->GetName() : NodeName;
}

void UBTNode::InitializeNode(UBehaviorTree* InTreeAsset, UBTCompositeNode* InParentNode, uint16 InExecutionIndex, uint16 InMemoryOffset, uint8 InTreeDepth)
{
	TreeAsset = InTreeAsset;
	ParentNode = InParentNode;
	ExecutionIndex = InExecutionIndex;
	MemoryOffset = InMemoryOffset;
	TreeDepth = InTreeDepth;
}
