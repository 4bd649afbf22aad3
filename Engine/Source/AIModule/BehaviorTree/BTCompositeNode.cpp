/*
 * Builds a composite's child links and answers where a node or an execution index falls among
 * them. An accepted link holds either a composite or a task, and the lookups branch on which
 * pointer is set. The index queries give the two ends of the range a link covers, while choosing
 * the next child is left to subclasses.
 */
#include "BehaviorTree/BTCompositeNode.h"

#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

#include "Templates/Casts.h"

#include <new>

int32 UBTCompositeNode::AddChild(UBTNode* Child)
{
	FBTCompositeChild Link;
	// Cast yields null for the kind that does not match, so a null child, a decorator or a service
	// fails both and is never added.
	Link.ChildComposite = Cast<UBTCompositeNode>(Child);
	Link.ChildTask = Cast<UBTTaskNode>(Child);
	if (!Link.ChildComposite && !Link.ChildTask)
	{
		return INDEX_NONE;
	}
	return Children.Add(Link);
}

bool UBTCompositeNode::AddChildDecorator(int32 ChildIndex, UBTDecorator* Decorator)
{
	if (!Decorator || !Children.IsValidIndex(ChildIndex))
	{
		return false;
	}
	Children[ChildIndex].Decorators.Add(Decorator);
	return true;
}

void UBTCompositeNode::AddService(UBTService* Service)
{
	if (Service)
	{
		Services.Add(Service);
	}
}

int32 UBTCompositeNode::GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const
{
	// InOutResult stays as it came, so without an override no child is entered and that result
	// goes to the parent.
	return BTSpecialChild::ReturnToParent;
}

void UBTCompositeNode::InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit::Type InitType) const
{
	new (NodeMemory) FBTCompositeMemory();
}

UBTNode* UBTCompositeNode::GetChildNode(int32 ChildIndex) const
{
	if (!Children.IsValidIndex(ChildIndex))
	{
		return nullptr;
	}
	const FBTCompositeChild& Link = Children[ChildIndex];
	return Link.ChildComposite ? static_cast<UBTNode*>(Link.ChildComposite) : static_cast<UBTNode*>(Link.ChildTask);
}

int32 UBTCompositeNode::GetChildIndex(const UBTNode& ChildNode) const
{
	const UBTNode* Wanted = &ChildNode;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FBTCompositeChild& Link = Children[Index];
		if (GetChildNode(Index) == Wanted)
		{
			return Index;
		}
		for (const UBTDecorator* Decorator : Link.Decorators)
		{
			if (Decorator == Wanted)
			{
				return Index;
			}
		}
		// Only a task child's services count as part of the link; a service sitting on a composite
		// child gives INDEX_NONE.
		if (Link.ChildTask)
		{
			for (const UBTService* Service : Link.ChildTask->Services)
			{
				if (Service == Wanted)
				{
					return Index;
				}
			}
		}
	}
	return INDEX_NONE;
}

uint16 UBTCompositeNode::GetChildExecutionIndex(int32 ChildIndex) const
{
	if (!Children.IsValidIndex(ChildIndex))
	{
		// One past the subtree: with a last index of 7, an invalid child index gives 8.
		return static_cast<uint16>(LastExecutionIndex + 1);
	}
	const FBTCompositeChild& Link = Children[ChildIndex];
	// The lowest index wins: a link with a decorator at 4, a service at 5 and its task at 6
	// returns 4.
	if (Link.Decorators.Num() > 0 && Link.Decorators[0])
	{
		return Link.Decorators[0]->GetExecutionIndex();
	}
	if (Link.ChildTask && Link.ChildTask->Services.Num() > 0 && Link.ChildTask->Services[0])
	{
		return Link.ChildTask->Services[0]->GetExecutionIndex();
	}
	const UBTNode* Node = GetChildNode(ChildIndex);
	return Node ? Node->GetExecutionIndex() : 0;
}

uint16 UBTCompositeNode::GetChildLastExecutionIndex(int32 ChildIndex) const
{
	if (!Children.IsValidIndex(ChildIndex))
	{
		return LastExecutionIndex;
	}
	const FBTCompositeChild& Link = Children[ChildIndex];
	if (Link.ChildComposite)
	{
		return Link.ChildComposite->GetLastExecutionIndex();
	}
	// A task ends its own link, so the link spanning 4 to 6 returns 6.
	return Link.ChildTask ? Link.ChildTask->GetExecutionIndex() : GetChildExecutionIndex(ChildIndex);
}
