/*
 * Turns a tree asset into a template that components in one world run from, and holds back node
 * memory that may still be in use. LoadTree answers from its cache or calls BuildTemplate, which
 * walks the asset recursively with a builder whose node count, memory offset and failure flag run
 * through the whole walk. Nodes read their settings from the asset only after that walk has
 * succeeded. Buffers given to DeferMemoryRelease wait until a world phase hook empties the list.
 */
#include "BehaviorTree/BehaviorTreeManager.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Engine/World.h"
#include "Logging/LogMacros.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogBehaviorTree, Log, All);

namespace
{
	const FName ManagerName(TEXT("BehaviorTreeManager"));
	/** Node memory blocks start on this boundary. */
	constexpr int32 NodeMemoryAlignment = 8;
	/** Deeper nesting than this is a cycle. */
	constexpr int32 MaxTreeDepth = 250;

	int32 Align(int32 Size)
	{
		// Rounds up to a multiple of 8: 13 gives 20 / 8 * 8 = 16, while 8 stays 8 and 0 stays 0.
		return (Size + NodeMemoryAlignment - 1) / NodeMemoryAlignment * NodeMemoryAlignment;
	}

	/** Copies an asset's nodes into the manager and numbers them as it goes. */
	struct FTemplateBuilder
	{
		UBehaviorTreeManager& Manager;
		UBehaviorTree& Asset;
		FBehaviorTreeTemplate& Template;
		int32 MemoryOffset = 0;
		bool bFailed = false;

		template <typename T>
		T* Copy(T* Source)
		{
			// Source->GetClass() keeps the node's real class, as T is only the static type of the
			// pointer.
			return NewObject<T>(&Manager, Source->GetClass(), NAME_None, RF_NoFlags, Source);
		}

		void Place(UBTNode* Node, UBTCompositeNode* Parent, int32 Depth)
		{
			const int32 Index = Template.Nodes.Num();
			// A node's special memory lies just ahead of its own, and the stored offset points
			// past it. From 24, with 16 special bytes and 12 of its own, the node gets offset 40
			// and the next free byte is 56.
			const int32 Offset = MemoryOffset + Node->GetAlignedSpecialMemorySize();
			MemoryOffset = Offset + Align(Node->GetInstanceMemorySize());
			// Index and offset are stored in 16 bits. After a failure the totals stay over the
			// limit, so later calls fail too.
			if (Index > 0xFFFF || MemoryOffset > 0xFFFF)
			{
				bFailed = true;
				return;
			}
			Node->InitializeNode(&Asset, Parent, static_cast<uint16>(Index), static_cast<uint16>(Offset), static_cast<uint8>(Depth));
			Template.Nodes.Add(Node);
		}

		UBTService* CopyService(UBTService* Source, UBTCompositeNode* Parent, int32 Depth, int32 ChildIndex)
		{
			UBTService* Service = Copy(Source);
			Place(Service, Parent, Depth);
			Service->InitializeParentLink(ChildIndex);
			++Template.NumAuxNodes;
			return Service;
		}

		UBTCompositeNode* CopyComposite(UBTCompositeNode* Source, UBTCompositeNode* Parent, int32 Depth)
		{
			// The deepest composite allowed is at 250 and its tasks at 251, which still fits the
			// 8-bit depth. A cycle in the asset ends here too.
			if (Depth > MaxTreeDepth)
			{
				bFailed = true;
				return nullptr;
			}
			UBTCompositeNode* Composite = Copy(Source);
			Place(Composite, Parent, Depth);
			for (UBTService* Service : Source->Services)
			{
				if (Service)
				{
					Composite->Services.Add(CopyService(Service, Composite, Depth, INDEX_NONE));
				}
			}
			for (int32 ChildIndex = 0; ChildIndex < Source->Children.Num() && !bFailed; ++ChildIndex)
			{
				const FBTCompositeChild& SourceLink = Source->Children[ChildIndex];
				// Empty links are dropped, so a copy's child index can be lower than the asset's:
				// with link 1 empty, link 2 becomes 1. Hence the parent links below use
				// Composite->Children.Num() - 1, not ChildIndex.
				if (!SourceLink.ChildComposite && !SourceLink.ChildTask)
				{
					continue;
				}
				// The reference survives the recursion below, which adds links only to the
				// composites it creates.
				FBTCompositeChild& Link = Composite->Children.Emplace_GetRef();
				for (UBTDecorator* SourceDecorator : SourceLink.Decorators)
				{
					if (!SourceDecorator)
					{
						continue;
					}
					UBTDecorator* Decorator = Copy(SourceDecorator);
					Place(Decorator, Composite, Depth + 1);
					Decorator->InitializeParentLink(Composite->Children.Num() - 1);
					Link.Decorators.Add(Decorator);
					++Template.NumAuxNodes;
				}
				if (SourceLink.ChildComposite)
				{
					Link.ChildComposite = CopyComposite(SourceLink.ChildComposite, Composite, Depth + 1);
				}
				else
				{
					UBTTaskNode* Task = Copy(SourceLink.ChildTask);
					// A task's services come before it, as the flow passes them first.
					for (UBTService* Service : SourceLink.ChildTask->Services)
					{
						if (Service)
						{
							Task->Services.Add(CopyService(Service, Composite, Depth + 1, Composite->Children.Num() - 1));
						}
					}
					Place(Task, Composite, Depth + 1);
					Link.ChildTask = Task;
					++Template.NumTasks;
				}
			}
			// The whole subtree is numbered by now, so the newest index is its last. A root with
			// one service and one link holding a decorator and a task gets root 0, service 1,
			// decorator 2, task 3, and 3 is passed here.
			Composite->InitializeComposite(static_cast<uint16>(Template.Nodes.Num() - 1));
			return Composite;
		}
	};
}

UBehaviorTreeManager* UBehaviorTreeManager::GetCurrent(UWorld* World)
{
	if (!World || World->IsTearingDown())
	{
		return nullptr;
	}
	if (UBehaviorTreeManager* Existing = Cast<UBehaviorTreeManager>(FUObjectArray::Get().FindByOuterAndName(World, ManagerName)))
	{
		return Existing;
	}
	UBehaviorTreeManager* Manager = NewObject<UBehaviorTreeManager>(World, UBehaviorTreeManager::StaticClass(), ManagerName);
	// Done only on creation; repeating it for an existing manager would add the hooks again.
	Manager->RegisterWithWorld(*World);
	return Manager;
}

void UBehaviorTreeManager::RegisterWithWorld(UWorld& World)
{
	// The hooks capture a bare this, so the manager must live as long as the world can call them.
	World.AddPhaseHook(EWorldPhase::EndOfFrame, [this](float) { ReleaseDeferredMemory(); });
	World.AddPhaseHook(EWorldPhase::Teardown, [this](float) { ReleaseDeferredMemory(); });
}

const FBehaviorTreeTemplate* UBehaviorTreeManager::LoadTree(UBehaviorTree& Asset)
{
	if (const int32* Index = TemplateIndices.Find(&Asset))
	{
		return Templates[*Index].get();
	}
	FBehaviorTreeTemplate* Template = BuildTemplate(Asset);
	if (!Template)
	{
		return nullptr;
	}
	// The index is taken before the template is added, so it names the new element. Templates are
	// held by pointer, so those already handed out stay valid when the array grows. A failed build
	// is not remembered and is tried again on the next call.
	TemplateIndices.Add(&Asset, Templates.Num());
	Templates.Add(TUniquePtr<FBehaviorTreeTemplate>(Template));
	return Template;
}

FBehaviorTreeTemplate* UBehaviorTreeManager::BuildTemplate(UBehaviorTree& Asset)
{
	if (!Asset.RootNode)
	{
		UE_LOG(LogBehaviorTree, Error, TEXT("Behaviour tree %s has no root and cannot run"), *Asset.GetName());
		return nullptr;
	}
	TUniquePtr<FBehaviorTreeTemplate> Template = MakeUnique<FBehaviorTreeTemplate>();
	Template->Asset = &Asset;
	FTemplateBuilder Builder{ *this, Asset, *Template };
	Template->RootNode = Builder.CopyComposite(Asset.RootNode, nullptr, 0);
	// A failure further down still returns a root, so the flag has to be tested as well.
	if (Builder.bFailed || !Template->RootNode)
	{
		UE_LOG(LogBehaviorTree, Error, TEXT("Behaviour tree %s is too large or nests too deeply to run"), *Asset.GetName());
		return nullptr;
	}
	Template->InstanceMemorySize = Builder.MemoryOffset;
	// A second pass, so that each node finds the complete tree numbered and linked when it reads
	// the asset.
	for (UBTNode* Node : Template->Nodes)
	{
		if (Node->IsInstanced())
		{
			UE_LOG(LogBehaviorTree, Warning, TEXT("Behaviour tree %s: node %s asks for instancing; it is shared like every node"), *Asset.GetName(), *Node->GetNodeName());
		}
		Node->InitializeFromAsset(Asset);
	}
	return Template.release();
}

void UBehaviorTreeManager::DeferMemoryRelease(TArray<uint8>&& Memory)
{
	if (Memory.Num() > 0)
	{
		// Moving hands over the heap block itself, so pointers that running node code holds into
		// it stay valid until the release.
		DeferredMemory.Add(std::move(Memory));
	}
}

void UBehaviorTreeManager::ReleaseDeferredMemory()
{
	DeferredMemory.Reset();
}
