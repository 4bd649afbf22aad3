/*
 * Checks a behaviour-tree asset in one depth-first walk from its root, appending problems to the
 * caller's list instead of stopping at the first. Validate starts CheckComposite, which recurses
 * through child composites and hands services, decorators and tasks to CheckNode. Two lists carry
 * the state of the walk: Seen grows over the whole tree and finds repeated nodes, while Path holds
 * the composites from the root down to the current one and finds cycles.
 */
#include "BehaviorTree/BehaviorTree.h"

#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/Composites/BTComposite_SimpleParallel.h"

namespace
{
	/** Walks an asset's nodes once, collecting problems. */
	struct FTreeChecker
	{
		UBehaviorTree& Tree;
		TArray<FBehaviorTreeAssetError>& Errors;
		TArray<const UBTNode*> Seen;
		TArray<const UBTCompositeNode*> Path;

		void Add(const UObject* Node, const TCHAR* Property, const FString& Message)
		{
			Errors.Add({ Node, Property ? FName(Property) : NAME_None, Message });
		}

		/** Checks what every node needs: seen once, shared, keys resolved. */
		void CheckNode(UBTNode* Node)
		{
			if (Seen.Contains(Node))
			{
				Add(Node, nullptr, FString::Printf(TEXT("node %s appears more than once in the tree"), *Node->GetNodeName()));
				// A repeated node has had its keys checked at its first place, so they are not
				// reported twice.
				return;
			}
			Seen.Add(Node);
			if (Node->IsInstanced())
			{
				Add(Node, nullptr, FString::Printf(TEXT("node %s asks for one instance per agent; tree nodes are shared"), *Node->GetNodeName()));
			}
			Node->ResolveBlackboardKeys(Tree.BlackboardAsset, &Errors);
		}

		void CheckServices(const UObject* Owner, const TArray<UBTService*>& Services)
		{
			for (int32 Index = 0; Index < Services.Num(); ++Index)
			{
				if (!Services[Index])
				{
					Add(Owner, TEXT("Services"), FString::Printf(TEXT("service %d is empty"), Index));
					continue;
				}
				CheckNode(Services[Index]);
			}
		}

		void CheckComposite(UBTCompositeNode* Composite)
		{
			// Tested before CheckNode, so that a cycle is not reported as a mere repeat. With A
			// over B over A, Path holds A and B when A comes up again, and the return ends the
			// recursion.
			if (Path.Contains(Composite))
			{
				Add(Composite, nullptr, FString::Printf(TEXT("composite %s contains itself"), *Composite->GetNodeName()));
				return;
			}
			CheckNode(Composite);
			Path.Add(Composite);
			CheckServices(Composite, Composite->Services);
			if (Composite->IsA<UBTComposite_SimpleParallel>())
			{
				if (Composite->GetChildrenNum() != 2)
				{
					Add(Composite, TEXT("Children"), FString::Printf(TEXT("a parallel needs a main task and a background branch; %s has %d children"), *Composite->GetNodeName(), Composite->GetChildrenNum()));
				}
				// Tested apart from the count, so a parallel with one or three children still has
				// its main child checked.
				if (Composite->GetChildrenNum() > 0 && !Composite->Children[0].ChildTask)
				{
					Add(Composite, TEXT("Children"), FString::Printf(TEXT("the main child of parallel %s must be a task"), *Composite->GetNodeName()));
				}
			}
			for (int32 Index = 0; Index < Composite->Children.Num(); ++Index)
			{
				const FBTCompositeChild& Link = Composite->Children[Index];
				for (int32 DecoratorIndex = 0; DecoratorIndex < Link.Decorators.Num(); ++DecoratorIndex)
				{
					UBTDecorator* Decorator = Link.Decorators[DecoratorIndex];
					if (!Decorator)
					{
						Add(Composite, TEXT("Children"), FString::Printf(TEXT("decorator %d of child %d is empty"), DecoratorIndex, Index));
						continue;
					}
					CheckNode(Decorator);
					const EBTFlowAbortMode::Type Mode = Decorator->GetFlowAbortMode();
					if (!Composite->CanAbortLowerPriority() && (Mode == EBTFlowAbortMode::LowerPriority || Mode == EBTFlowAbortMode::Both))
					{
						Add(Decorator, TEXT("FlowAbortMode"), FString::Printf(TEXT("decorator %s aborts lower-priority branches, which %s has not"), *Decorator->GetNodeName(), *Composite->GetNodeName()));
					}
				}
				if (Link.ChildComposite)
				{
					CheckComposite(Link.ChildComposite);
				}
				else if (Link.ChildTask)
				{
					CheckNode(Link.ChildTask);
					CheckServices(Link.ChildTask, Link.ChildTask->Services);
				}
				else
				{
					Add(Composite, TEXT("Children"), FString::Printf(TEXT("child %d of %s has no node"), Index, *Composite->GetNodeName()));
				}
			}
			// Off the path again: the same composite met later in a sibling branch is a repeat,
			// not a cycle.
			Path.Pop();
		}
	};
}

bool UBehaviorTree::Validate(TArray<FBehaviorTreeAssetError>& OutErrors)
{
	const int32 ErrorsBefore = OutErrors.Num();
	if (!RootNode)
	{
		OutErrors.Add({ this, FName(TEXT("RootNode")), FString::Printf(TEXT("tree %s has no root"), *GetName()) });
		return false;
	}
	FTreeChecker Checker{ *this, OutErrors, {}, {} };
	Checker.CheckComposite(RootNode);
	// Compared with the count at entry, because the caller's list may already hold problems: 3
	// before and 3 after is a pass.
	return OutErrors.Num() == ErrorsBefore;
}
