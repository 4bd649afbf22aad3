/*
 * Runs a shared behaviour tree for one agent. Decorators and finished tasks only file a request,
 * and the tick carries out at most one: it aborts the tasks in the request's range, searches for
 * the next task, swaps the active services and decorators to fit the new path, then executes the
 * task. Node callbacks may stop or restart the tree in the middle of this, so the code around them
 * compares StopCount before and after and backs out on a change. The agent's state lives in
 * InstanceMemory, which GetNodeMemory addresses by each node's offset.
 */
#include "BehaviorTree/BehaviorTreeComponent.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "Logging/LogMacros.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogBehaviorTree, Log, All);

namespace
{
	/** A search that takes more steps than this is caught in a loop of the tree's making. */
	constexpr int32 MaxSearchSteps = 4096;
	/** Running tasks ticked per frame at most (one per nested parallel, plus one). */
	constexpr int32 MaxTickedTasks = 32;

	// The one order for the auxiliary node lists. Sorting and binary searches must both use it, or
	// lookups miss nodes that are there.
	bool LowerIndex(const UBTNode* A, const UBTNode* B)
	{
		return A->GetExecutionIndex() < B->GetExecutionIndex();
	}

	/** The decorator observes its own branch under this composite. */
	bool ObservesSelf(const UBTDecorator& Decorator)
	{
		const EBTFlowAbortMode::Type Mode = Decorator.GetFlowAbortMode();
		return Mode == EBTFlowAbortMode::Self || Mode == EBTFlowAbortMode::Both;
	}

	/** The decorator observes from a higher-priority link while a lower one runs. */
	bool ObservesLowerPriority(const UBTDecorator& Decorator, const UBTCompositeNode& Parent)
	{
		const EBTFlowAbortMode::Type Mode = Decorator.GetFlowAbortMode();
		return Parent.CanAbortLowerPriority() && (Mode == EBTFlowAbortMode::LowerPriority || Mode == EBTFlowAbortMode::Both);
	}
}

UBehaviorTreeComponent::UBehaviorTreeComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	// With its controller, before the pawn moves.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

// Running

bool UBehaviorTreeComponent::StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode)
{
	// The old tree stops before the new one is checked, so a refused start leaves nothing running.
	if (bIsRunning)
	{
		StopTree(EBTStopMode::Safe);
	}
	if (IsTemplate() || IsPendingKill())
	{
		return false;
	}
	if (!BlackboardComp)
	{
		if (AAIController* Controller = GetAIOwner())
		{
			BlackboardComp = Controller->GetBlackboardComponent();
		}
	}
	// Without a blackboard component there is nothing to compare, and the start goes on.
	if (Asset.BlackboardAsset && BlackboardComp && !BlackboardComp->IsCompatibleWith(Asset.BlackboardAsset))
	{
		UE_LOG(LogBehaviorTree, Error, TEXT("%s: tree %s needs blackboard %s, but the blackboard uses %s"), *GetName(), *Asset.GetName(),
			*Asset.BlackboardAsset->GetName(), BlackboardComp->GetBlackboardAsset() ? *BlackboardComp->GetBlackboardAsset()->GetName() : TEXT("none"));
		return false;
	}
	UBehaviorTreeManager* TreeManager = UBehaviorTreeManager::GetCurrent(GetWorld());
	const FBehaviorTreeTemplate* TreeTemplate = TreeManager ? TreeManager->LoadTree(Asset) : nullptr;
	if (!TreeTemplate)
	{
		return false;
	}
	ReleaseInstanceMemory();
	Manager = TreeManager;
	Template = TreeTemplate;
	TreeAsset = &Asset;
	ExecutionMode = ExecuteMode;
	// The array is empty here, so the whole block comes out zeroed, as InitializeMemory expects.
	InstanceMemory.SetNumZeroed(Template->InstanceMemorySize);
	RunningTasks.Reset(Template->NumTasks);
	ActiveAuxNodes.Reset(Template->NumAuxNodes);
	DesiredAuxNodes.Reset(Template->NumAuxNodes);
	PathLeaves.Reset(Template->NumTasks);
	{
		FCallbackScope Scope(*this);
		for (UBTNode* Node : Template->Nodes)
		{
			Node->InitializeMemory(*this, GetNodeMemory(Node), EBTMemoryInit::Initialize);
		}
	}
	// Set only after the nodes' memory is ready; a request made from InitializeMemory is dropped
	// by ScheduleRequest.
	bIsRunning = true;
	PendingRequest = FExecutionRequest();
	FExecutionRequest Start;
	Start.Kind = ERequestKind::Restart;
	// This only stores the request. The first search runs in the next TickComponent.
	ScheduleRequest(Start);
	return true;
}

void UBehaviorTreeComponent::StopTree(EBTStopMode::Type StopMode)
{
	if (!bIsRunning)
	{
		return;
	}
	FCallbackScope Scope(*this);
	// Cleared before any callback runs, so that requests, task finishes and nested stops made from
	// the callbacks below return at once.
	bIsRunning = false;
	// Tells code further up the stack that its tree is gone, even if a callback has started
	// another since.
	++StopCount;
	PendingRequest = FExecutionRequest();
	// Ends because AbortTask takes the task off the list each time. The last entry has the highest
	// execution index, so tasks stop in reverse order.
	while (RunningTasks.Num() > 0)
	{
		AbortTask(RunningTasks.Last().Task);
	}
	for (int32 Index = ActiveAuxNodes.Num() - 1; Index >= 0; --Index)
	{
		// Checked again because a callback may have shortened the list since the loop began.
		if (Index < ActiveAuxNodes.Num())
		{
			UBTAuxiliaryNode* AuxNode = ActiveAuxNodes[Index];
			AuxNode->WrappedOnCeaseRelevant(*this, GetNodeMemory(AuxNode));
		}
	}
	ActiveAuxNodes.Reset();
	PathLeaves.Reset();
	if (Template)
	{
		for (UBTNode* Node : Template->Nodes)
		{
			Node->CleanupMemory(*this, GetNodeMemory(Node), EBTMemoryClear::Destroy);
		}
	}
	// The scope above still counts this call; a stop made from outside any callback frees at once.
	--CallbackDepth;
	// Called from outside, the depth is 1 in the scope and 0 here, so the memory is freed. Called
	// from a node's callback in a tick, it is 2 and then 1, so the memory goes to the manager.
	ReleaseInstanceMemory();
	++CallbackDepth;
	// Cleared last, since GetNodeMemory answers null without it and the callbacks above need their
	// memory.
	Template = nullptr;
}

void UBehaviorTreeComponent::RestartTree()
{
	if (TreeAsset)
	{
		// StartTree stops the running tree first. TreeAsset outlives a stop, so this also starts a
		// stopped tree again.
		StartTree(*TreeAsset, ExecutionMode);
	}
}

void UBehaviorTreeComponent::StartLogic()
{
	if (!bIsRunning && TreeAsset)
	{
		StartTree(*TreeAsset, ExecutionMode);
	}
}

void UBehaviorTreeComponent::RestartLogic()
{
	RestartTree();
}

void UBehaviorTreeComponent::StopLogic(const FString& Reason)
{
	StopTree(EBTStopMode::Safe);
}

void UBehaviorTreeComponent::Cleanup()
{
	StopTree(EBTStopMode::Forced);
}

void UBehaviorTreeComponent::ReleaseInstanceMemory()
{
	if (CallbackDepth > 0 && Manager)
	{
		// A callback on the stack may still hold a pointer into this buffer, so the manager takes
		// it over instead of it being freed here.
		Manager->DeferMemoryRelease(std::move(InstanceMemory));
		InstanceMemory = TArray<uint8>();
	}
	else
	{
		InstanceMemory.Empty();
	}
}

// Frame

void UBehaviorTreeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bIsRunning)
	{
		return;
	}
	FCallbackScope Scope(*this);
	// bIsRunning would not do for this test: a callback that stops and restarts the tree leaves it
	// true, while the count has moved on.
	const uint32 StopsBefore = StopCount;

	// 1: relevant services and ticking decorators, in execution order.
	for (int32 Index = 0; Index < ActiveAuxNodes.Num() && StopCount == StopsBefore; ++Index)
	{
		UBTAuxiliaryNode* AuxNode = ActiveAuxNodes[Index];
		AuxNode->WrappedTickNode(*this, GetNodeMemory(AuxNode), DeltaTime);
	}

	// 2: one pending request.
	if (StopCount == StopsBefore && HasPendingExecution())
	{
		// Requests filed while this one is carried out wait for the next tick. A task that
		// succeeds at once is therefore followed by its successor one tick later.
		ProcessPendingRequest();
	}

	// 3: running tasks that tick, the one just started included.
	if (StopCount != StopsBefore)
	{
		return;
	}
	// A copy, because TickTask may finish a task and so change RunningTasks during the loop.
	UBTTaskNode* ToTick[MaxTickedTasks];
	int32 NumToTick = 0;
	for (const FRunningTask& Running : RunningTasks)
	{
		if (Running.Task->bNotifyTick && NumToTick < MaxTickedTasks)
		{
			ToTick[NumToTick++] = Running.Task;
		}
	}
	for (int32 Index = 0; Index < NumToTick && StopCount == StopsBefore; ++Index)
	{
		// An earlier TickTask in this loop may have ended this task.
		if (GetTaskStatus(ToTick[Index]) == EBTTaskStatus::Active)
		{
			ToTick[Index]->TickTask(*this, GetNodeMemory(ToTick[Index]), DeltaTime);
		}
	}
}

void UBehaviorTreeComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	StopTree(EBTStopMode::Forced);
	// The component stays allocated until the world goes, but never runs again: its buffers go now. Node code still
	// on the stack may hold on to them, so a component stopped from its own callback keeps them.
	if (CallbackDepth == 0)
	{
		InstanceMemory.Empty();
		RunningTasks.Empty();
		ActiveAuxNodes.Empty();
		PathLeaves.Empty();
		DesiredAuxNodes.Empty();
	}
	Super::EndPlay(EndPlayReason);
}

// Requests

void UBehaviorTreeComponent::ScheduleRequest(const FExecutionRequest& Request)
{
	if (!bIsRunning)
	{
		return;
	}
	// On a tie the newer request knows more (a main task that started, then finished).
	if (PendingRequest.Kind == ERequestKind::None || Request.SearchStart <= PendingRequest.SearchStart)
	{
		PendingRequest = Request;
	}
}

void UBehaviorTreeComponent::RequestExecution(const UBTDecorator* RequestedBy)
{
	// Only a decorator that is currently observing may ask, so a late call from one that has
	// ceased to be relevant does nothing.
	if (!bIsRunning || !RequestedBy || !RequestedBy->GetParentNode() || !IsAuxNodeActive(RequestedBy))
	{
		return;
	}
	const UBTCompositeNode* Parent = RequestedBy->GetParentNode();
	const int32 ChildIndex = RequestedBy->GetChildIndex();
	FExecutionRequest Request;
	Request.Composite = Parent;
	Request.ChildIndex = ChildIndex;
	Request.RequestedBy = RequestedBy;
	Request.SearchStart = Parent->GetChildExecutionIndex(ChildIndex);
	// The same call means two things. From inside the decorator's own branch it asks to leave that
	// branch, which needs Self or Both; from elsewhere it asks to enter it, which needs
	// LowerPriority or Both.
	if (IsExecutingBranch(RequestedBy, ChildIndex))
	{
		if (!ObservesSelf(*RequestedBy))
		{
			return;
		}
		Request.Kind = ERequestKind::AbortBranch;
		Request.Result = EBTNodeResult::Failed;
	}
	else
	{
		if (!ObservesLowerPriority(*RequestedBy, *Parent))
		{
			return;
		}
		Request.Kind = ERequestKind::EnterBranch;
	}
	ScheduleRequest(Request);
}

void UBehaviorTreeComponent::RequestBranchRestart(const UBTDecorator* RequestedBy)
{
	if (!bIsRunning || !RequestedBy || !RequestedBy->GetParentNode() || !IsAuxNodeActive(RequestedBy) || !IsExecutingBranch(RequestedBy, RequestedBy->GetChildIndex()))
	{
		return;
	}
	FExecutionRequest Request;
	Request.Kind = ERequestKind::EnterBranch;
	// Marks an entry into a branch that is already running. IsRequestStillValid would otherwise
	// turn it down for just that reason.
	Request.bRestartsRunningBranch = true;
	Request.Composite = RequestedBy->GetParentNode();
	Request.ChildIndex = RequestedBy->GetChildIndex();
	Request.RequestedBy = RequestedBy;
	Request.SearchStart = Request.Composite->GetChildExecutionIndex(Request.ChildIndex);
	ScheduleRequest(Request);
}

void UBehaviorTreeComponent::RequestExecution(const UBTCompositeNode* RequestedOn, int32 ChildIndex, EBTNodeResult::Type ContinueWithResult)
{
	const UBTNode* Child = RequestedOn ? RequestedOn->GetChildNode(ChildIndex) : nullptr;
	if (!bIsRunning || !Child)
	{
		return;
	}
	FExecutionRequest Request;
	Request.Kind = ERequestKind::Continue;
	Request.Composite = RequestedOn;
	Request.ChildIndex = ChildIndex;
	Request.Result = ContinueWithResult;
	// The finished child's own index ranks the request, so a decorator's request from earlier in
	// the tree wins over it.
	Request.SearchStart = Child->GetExecutionIndex();
	ScheduleRequest(Request);
}

bool UBehaviorTreeComponent::IsRequestStillValid(const FExecutionRequest& Request) const
{
	const UBTDecorator* Decorator = Request.RequestedBy;
	// Starts and continuations come from no decorator and have no condition to check again.
	if (!Decorator)
	{
		return true;
	}
	// The decorator may have ceased to be relevant between the request and the tick.
	if (!IsAuxNodeActive(Decorator))
	{
		return false;
	}
	uint8* Memory = GetNodeMemory(Decorator);
	const bool bExecuting = IsExecutingBranch(Decorator, Decorator->GetChildIndex());
	UBehaviorTreeComponent& Self = const_cast<UBehaviorTreeComponent&>(*this);
	switch (Request.Kind)
	{
	case ERequestKind::AbortBranch:
		// The condition may have turned back before the tick.
		return bExecuting && !Decorator->WrappedCanExecute(Self, Memory);
	case ERequestKind::EnterBranch:
		// A restart only needs the branch to be running still. An ordinary entry needs the branch
		// to be idle still and the condition to hold now.
		return Request.bRestartsRunningBranch ? bExecuting : (!bExecuting && Decorator->WrappedCanExecute(Self, Memory));
	default:
		return true;
	}
}

void UBehaviorTreeComponent::ProcessPendingRequest()
{
	const FExecutionRequest Request = PendingRequest;
	// Emptied before any callback runs, so that a request filed during the work below is kept for
	// the next tick.
	PendingRequest = FExecutionRequest();
	if (!Template || !IsRequestStillValid(Request))
	{
		return;
	}
	++SearchId;
	const uint32 StopsBefore = StopCount;

	// Aborts first: what runs where the flow goes again is stopped.
	const UBTCompositeNode* Start = Template->RootNode;
	int32 PrevChild = BTSpecialChild::NotInitialized;
	int32 EnterChild = INDEX_NONE;
	EBTNodeResult::Type Result = Request.Result;
	// The default range covers the whole tree, which is what a restart aborts.
	uint16 AbortFirst = 0;
	uint16 AbortLast = Template->RootNode->GetLastExecutionIndex();
	switch (Request.Kind)
	{
	case ERequestKind::Restart:
		// Search notifies services only of nodes it enters through a child link, and the root has
		// none, so its services are told here.
		for (UBTService* Service : Template->RootNode->Services)
		{
			Service->OnSearchStart(*this, GetNodeMemory(Service));
		}
		break;
	case ERequestKind::Continue:
		Start = Request.Composite;
		PrevChild = Request.ChildIndex;
		// First above last makes the range empty: the finished task has already left RunningTasks,
		// and others, such as a parallel's second task, run on.
		AbortFirst = 1;
		AbortLast = 0;
		break;
	case ERequestKind::AbortBranch:
		// Only the decorator's own branch is stopped. The search then goes on in the parent as if
		// that child had failed.
		AbortFirst = Request.Composite->GetChildExecutionIndex(Request.ChildIndex);
		AbortLast = Request.Composite->GetChildLastExecutionIndex(Request.ChildIndex);
		Start = Request.Composite;
		PrevChild = Request.ChildIndex;
		Result = EBTNodeResult::Failed;
		break;
	case ERequestKind::EnterBranch:
		AbortFirst = Request.Composite->GetChildExecutionIndex(Request.ChildIndex);
		// Reaches to the end of the composite, so the branch itself and its lower-priority
		// siblings are all stopped. If the child starts at 5 and the composite ends at 12, tasks 5
		// to 12 are aborted.
		AbortLast = Request.Composite->GetLastExecutionIndex();
		Start = Request.Composite;
		EnterChild = Request.ChildIndex;
		break;
	case ERequestKind::None:
		return;
	}
	// A running task that ignores restarts of itself is only aborted once the search has chosen another task.
	bool bSearchBeforeAborts = false;
	for (const FRunningTask& Running : RunningTasks)
	{
		const uint16 Index = Running.Task->GetExecutionIndex();
		bSearchBeforeAborts |= Running.Task->bIgnoreRestartSelf && Index >= AbortFirst && Index <= AbortLast;
	}
	if (!bSearchBeforeAborts)
	{
		AbortTasksInRange(AbortFirst, AbortLast);
	}
	if (StopCount != StopsBefore)
	{
		return;
	}

	bool bTreeFinished = false;
	EBTNodeResult::Type TreeResult = EBTNodeResult::Succeeded;
	UBTTaskNode* NextTask = Search(Start, PrevChild, Result, EnterChild, bTreeFinished, TreeResult);
	if (StopCount != StopsBefore)
	{
		return;
	}
	// The search came back to the task already running, so the request ends here with nothing
	// aborted and the active nodes as they were.
	if (NextTask && IsTaskRunning(NextTask) && NextTask->bIgnoreRestartSelf)
	{
		return;
	}
	if (bSearchBeforeAborts)
	{
		AbortTasksInRange(AbortFirst, AbortLast);
	}
	// Such a task lay outside the abort range. It must end before it starts anew, or RunningTasks
	// would hold it twice.
	if (NextTask && IsTaskRunning(NextTask))
	{
		AbortTask(NextTask);
	}
	if (StopCount != StopsBefore)
	{
		return;
	}

	// The net change of relevant nodes, then the new task.
	PathLeaves.Reset();
	for (const FRunningTask& Running : RunningTasks)
	{
		PathLeaves.Add(Running.Task);
	}
	if (NextTask)
	{
		PathLeaves.Add(NextTask);
	}
	UpdateActiveAuxNodes();
	if (StopCount != StopsBefore)
	{
		return;
	}
	// With neither a finished tree nor a next task there is nothing to start, as when a parallel
	// waits for its other child.
	if (bTreeFinished)
	{
		OnTreeFinished(TreeResult);
	}
	else if (NextTask)
	{
		ExecuteTask(NextTask);
	}
}

// Walks the tree in a loop instead of recursing. Each step asks one composite for its next child,
// then goes down into that child, up to the parent with a result, or on to the next sibling after
// a failed decorator. Result always belongs to PrevChild, the child last left.
UBTTaskNode* UBehaviorTreeComponent::Search(const UBTCompositeNode* Node, int32 PrevChild, EBTNodeResult::Type Result, int32 EnterChild, bool& bOutTreeFinished, EBTNodeResult::Type& OutTreeResult)
{
	for (int32 Step = 0; Step < MaxSearchSteps && Node; ++Step)
	{
		uint8* NodeMemory = GetNodeMemory(Node);
		int32 Next = EnterChild;
		// A forced child counts for the first step only; after that the composites choose for
		// themselves.
		EnterChild = INDEX_NONE;
		if (Next == INDEX_NONE)
		{
			Next = Node->GetNextChildHandler(*this, NodeMemory, PrevChild, Result);
		}
		if (Next == BTSpecialChild::ReturnToParent)
		{
			// Marks the composite as idle before the parent takes over.
			CastInstanceNodeMemory<FBTCompositeMemory>(NodeMemory)->CurrentChild = BTSpecialChild::NotInitialized;
			const UBTCompositeNode* Parent = Node->GetParentNode();
			if (!Parent)
			{
				// Going up from the root means the tree has ended, with the result carried up so
				// far.
				bOutTreeFinished = true;
				OutTreeResult = Result;
				return nullptr;
			}
			PrevChild = Parent->GetChildIndex(*Node);
			Node = Parent;
			continue;
		}
		if (!Node->Children.IsValidIndex(Next))
		{
			// Wait: a parallel child keeps running.
			return nullptr;
		}
		CastInstanceNodeMemory<FBTCompositeMemory>(NodeMemory)->CurrentChild = static_cast<int8>(Next);
		const FBTCompositeChild& Link = Node->Children[Next];
		// Every decorator is evaluated, so that each remembers its current result.
		bool bPass = true;
		for (UBTDecorator* Decorator : Link.Decorators)
		{
			// The call must stay left of bPass: the other way round, && would skip the decorators
			// after the first that fails.
			bPass = Decorator->WrappedCanExecute(*this, GetNodeMemory(Decorator)) && bPass;
		}
		if (!bPass)
		{
			// A blocked child counts as a failed one, and the same composite is asked again.
			PrevChild = Next;
			Result = EBTNodeResult::Failed;
			continue;
		}
		if (Link.ChildComposite)
		{
			for (UBTService* Service : Link.ChildComposite->Services)
			{
				Service->OnSearchStart(*this, GetNodeMemory(Service));
			}
			Node = Link.ChildComposite;
			PrevChild = BTSpecialChild::NotInitialized;
			continue;
		}
		// Relies on every link having a composite or a task; Validate reports links with neither.
		for (UBTService* Service : Link.ChildTask->Services)
		{
			Service->OnSearchStart(*this, GetNodeMemory(Service));
		}
		return Link.ChildTask;
	}
	UE_LOG(LogBehaviorTree, Error, TEXT("%s: the search in tree %s went round in circles and was given up"), *GetName(), TreeAsset ? *TreeAsset->GetName() : TEXT("none"));
	// bOutTreeFinished stays false here, so the caller starts nothing and does not take the tree
	// as ended.
	return nullptr;
}

// Relevant nodes

void UBehaviorTreeComponent::CollectAuxNodesForPath(const UBTTaskNode* Leaf)
{
	for (UBTService* Service : Leaf->Services)
	{
		DesiredAuxNodes.Add(Service);
	}
	const UBTNode* Child = Leaf;
	for (const UBTCompositeNode* Parent = Leaf->GetParentNode(); Parent; Child = Parent, Parent = Parent->GetParentNode())
	{
		const int32 ChildIndex = Parent->GetChildIndex(*Child);
		// Links after the running one never observe. With the leaf under child 2, links 0 and 1
		// give their lower-priority observers, link 2 its self observers, and link 3 nothing.
		for (int32 LinkIndex = 0; LinkIndex <= ChildIndex; ++LinkIndex)
		{
			for (UBTDecorator* Decorator : Parent->Children[LinkIndex].Decorators)
			{
				const bool bWanted = LinkIndex == ChildIndex ? ObservesSelf(*Decorator) : ObservesLowerPriority(*Decorator, *Parent);
				if (bWanted)
				{
					DesiredAuxNodes.Add(Decorator);
				}
			}
		}
		for (UBTService* Service : Parent->Services)
		{
			DesiredAuxNodes.Add(Service);
		}
	}
}

void UBehaviorTreeComponent::UpdateActiveAuxNodes()
{
	DesiredAuxNodes.Reset();
	for (const UBTTaskNode* Leaf : PathLeaves)
	{
		CollectAuxNodesForPath(Leaf);
	}
	// Equal indices only come from the same node, so the unstable sort is deterministic (and needs no buffer).
	std::sort(DesiredAuxNodes.begin(), DesiredAuxNodes.end(), LowerIndex);
	// Two leaves under one parallel share their ancestors and collect the same nodes twice.
	// Sorting has put equal entries side by side, as unique needs.
	DesiredAuxNodes.SetNum(static_cast<int32>(std::unique(DesiredAuxNodes.begin(), DesiredAuxNodes.end()) - DesiredAuxNodes.begin()));

	const uint32 StopsBefore = StopCount;
	// Those leaving, deepest first; then those arriving, in execution order.
	for (int32 Index = ActiveAuxNodes.Num() - 1; Index >= 0 && StopCount == StopsBefore; --Index)
	{
		UBTAuxiliaryNode* AuxNode = ActiveAuxNodes[Index];
		// Both lists are sorted by execution index, so a node that stays relevant is found here
		// and gets no call.
		if (!std::binary_search(DesiredAuxNodes.begin(), DesiredAuxNodes.end(), AuxNode, LowerIndex))
		{
			AuxNode->WrappedOnCeaseRelevant(*this, GetNodeMemory(AuxNode));
		}
	}
	TArray<UBTAuxiliaryNode*> Previous = std::move(ActiveAuxNodes);
	// The new list goes in before the arriving nodes are told, so that a decorator which files a
	// request from that callback already counts as active.
	ActiveAuxNodes = std::move(DesiredAuxNodes);
	// From here on DesiredAuxNodes holds the previous set, which the loop below uses to tell
	// newcomers from nodes that stayed. Moving the arrays also keeps both buffers for reuse.
	DesiredAuxNodes = std::move(Previous);
	for (int32 Index = 0; Index < ActiveAuxNodes.Num() && StopCount == StopsBefore; ++Index)
	{
		UBTAuxiliaryNode* AuxNode = ActiveAuxNodes[Index];
		if (!std::binary_search(DesiredAuxNodes.begin(), DesiredAuxNodes.end(), AuxNode, LowerIndex))
		{
			AuxNode->WrappedOnBecomeRelevant(*this, GetNodeMemory(AuxNode));
		}
	}
}

bool UBehaviorTreeComponent::IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode) const
{
	if (!AuxNode)
	{
		return false;
	}
	const auto Found = std::lower_bound(ActiveAuxNodes.begin(), ActiveAuxNodes.end(), AuxNode, LowerIndex);
	// An equal index is not enough, since a node of another tree may have the same one.
	return Found != ActiveAuxNodes.end() && *Found == AuxNode;
}

// Turns the node into a range of execution indices and looks for a path leaf in it. A subtree's
// indices are contiguous, so the two ends are enough.
bool UBehaviorTreeComponent::IsExecutingBranch(const UBTNode* Node, int32 ChildIndex) const
{
	if (!Node || !bIsRunning)
	{
		return false;
	}
	uint16 First = Node->GetExecutionIndex();
	uint16 Last = First;
	const UBTCompositeNode* Composite = Cast<UBTCompositeNode>(Node);
	if (Composite && ChildIndex >= 0)
	{
		First = Composite->GetChildExecutionIndex(ChildIndex);
		Last = Composite->GetChildLastExecutionIndex(ChildIndex);
	}
	else if (Composite)
	{
		Last = Composite->GetLastExecutionIndex();
	}
	else if (const UBTAuxiliaryNode* AuxNode = Cast<UBTAuxiliaryNode>(Node); AuxNode && AuxNode->GetParentNode())
	{
		// An explicit child index wins over the node's own link. If both are negative, the range
		// is the whole parent.
		const int32 Link = ChildIndex >= 0 ? ChildIndex : AuxNode->GetChildIndex();
		const UBTCompositeNode* Parent = AuxNode->GetParentNode();
		First = Link >= 0 ? Parent->GetChildExecutionIndex(Link) : Parent->GetExecutionIndex();
		Last = Link >= 0 ? Parent->GetChildLastExecutionIndex(Link) : Parent->GetLastExecutionIndex();
	}
	// PathLeaves, unlike RunningTasks, gains a task before it executes and keeps it after it
	// finishes, until the next path is set. A branch thus still counts as executing between two
	// tasks.
	for (const UBTTaskNode* Leaf : PathLeaves)
	{
		if (Leaf->GetExecutionIndex() >= First && Leaf->GetExecutionIndex() <= Last)
		{
			return true;
		}
	}
	return false;
}

// Tasks

uint8* UBehaviorTreeComponent::GetNodeMemory(const UBTNode* Node, int32 InstanceIdx) const
{
	// Nodes stand in the template at their execution index, so this comparison turns away nodes of
	// the source asset, of another tree or of another world's copy. Those get null.
	if (!Node || InstanceIdx != 0 || !Template || Node->GetTreeAsset() != Template->Asset || !Template->Nodes.IsValidIndex(Node->GetExecutionIndex())
		|| Template->Nodes[Node->GetExecutionIndex()] != Node || InstanceMemory.IsEmpty())
	{
		return nullptr;
	}
	return const_cast<uint8*>(InstanceMemory.GetData()) + Node->GetMemoryOffset();
}

int32 UBehaviorTreeComponent::FindRunningTask(const UBTTaskNode* Task) const
{
	for (int32 Index = 0; Index < RunningTasks.Num(); ++Index)
	{
		if (RunningTasks[Index].Task == Task)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool UBehaviorTreeComponent::IsTaskRunning(const UBTTaskNode* TaskNode) const
{
	return FindRunningTask(TaskNode) != INDEX_NONE;
}

EBTTaskStatus::Type UBehaviorTreeComponent::GetTaskStatus(const UBTTaskNode* TaskNode) const
{
	const int32 Index = FindRunningTask(TaskNode);
	return Index == INDEX_NONE ? EBTTaskStatus::Inactive : RunningTasks[Index].Status;
}

const UBTTaskNode* UBehaviorTreeComponent::GetActiveNode() const
{
	// The list is ordered by execution index, so under a parallel this is the background task, not
	// the main one.
	return RunningTasks.Num() > 0 ? RunningTasks.Last().Task : nullptr;
}

bool UBehaviorTreeComponent::HasRunningTaskInRange(uint16 First, uint16 Last) const
{
	for (const FRunningTask& Running : RunningTasks)
	{
		const uint16 Index = Running.Task->GetExecutionIndex();
		// Both ends belong to the range.
		if (Index >= First && Index <= Last)
		{
			return true;
		}
	}
	return false;
}

void UBehaviorTreeComponent::AbortTasksInRange(uint16 First, uint16 Last)
{
	for (int32 Index = RunningTasks.Num() - 1; Index >= 0; --Index)
	{
		// Aborting one task may have ended others, leaving the list shorter than the index.
		if (Index >= RunningTasks.Num())
		{
			continue;
		}
		// A copy, because AbortTask removes the entry.
		const FRunningTask Running = RunningTasks[Index];
		const uint16 TaskIndex = Running.Task->GetExecutionIndex();
		// A task already being aborted further up the stack is left to that call.
		if (TaskIndex >= First && TaskIndex <= Last && Running.Status == EBTTaskStatus::Active)
		{
			AbortTask(Running.Task);
		}
	}
}

void UBehaviorTreeComponent::ExecuteTask(UBTTaskNode* Task)
{
	FRunningTask Running;
	Running.Task = Task;
	const int32 InsertAt = static_cast<int32>(std::upper_bound(RunningTasks.begin(), RunningTasks.end(), Running,
		[](const FRunningTask& A, const FRunningTask& B) { return A.Task->GetExecutionIndex() < B.Task->GetExecutionIndex(); }) - RunningTasks.begin());
	// Listed before it runs, so that a finish, a status query or an abort made inside ExecuteTask
	// finds it.
	RunningTasks.Insert(Running, InsertAt);

	const uint32 StopsBefore = StopCount;
	// Saved and put back, so that an execution nested in another node's callback leaves the outer
	// one's result untouched.
	UBTTaskNode* const OuterExecuting = ExecutingTask;
	const EBTNodeResult::Type OuterResult = ExecutingTaskResult;
	const bool bOuterFinished = bExecutingTaskFinished;
	ExecutingTask = Task;
	bExecutingTaskFinished = false;
	const EBTNodeResult::Type Returned = Task->ExecuteTask(*this, GetNodeMemory(Task));
	const bool bFinishedInside = bExecutingTaskFinished;
	const EBTNodeResult::Type LatentResult = ExecutingTaskResult;
	ExecutingTask = OuterExecuting;
	ExecutingTaskResult = OuterResult;
	bExecutingTaskFinished = bOuterFinished;

	// A stop, or an abort of this task, made meanwhile has had the last word.
	if (StopCount != StopsBefore || GetTaskStatus(Task) != EBTTaskStatus::Active)
	{
		return;
	}
	// LatentResult means something only after a finish from inside; otherwise it is left over from
	// before.
	const EBTNodeResult::Type Result = bFinishedInside ? LatentResult : Returned;
	if (Result == EBTNodeResult::InProgress)
	{
		if (const UBTCompositeNode* Parent = Task->GetParentNode())
		{
			// The parent hears of a child that keeps running too, not only of one that ends.
			Parent->NotifyChildExecution(*this, GetNodeMemory(Parent), Parent->GetChildIndex(*Task), EBTNodeResult::InProgress);
		}
		return;
	}
	FinishTask(Task, Result);
}

void UBehaviorTreeComponent::OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult)
{
	// InProgress is no end, so it cannot finish a task.
	if (!bIsRunning || !TaskNode || TaskResult == EBTNodeResult::InProgress)
	{
		return;
	}
	if (TaskNode == ExecutingTask)
	{
		// Inside ExecuteTask the first finish is the result.
		if (!bExecutingTaskFinished && GetTaskStatus(TaskNode) == EBTTaskStatus::Active)
		{
			bExecutingTaskFinished = true;
			// Only noted here. ExecuteTask ends the task once the node's own function has
			// returned.
			ExecutingTaskResult = TaskResult;
		}
		return;
	}
	// Also turns away a finish made from inside AbortTask, where the status is Aborting.
	if (GetTaskStatus(TaskNode) != EBTTaskStatus::Active)
	{
		return;
	}
	FCallbackScope Scope(*this);
	FinishTask(const_cast<UBTTaskNode*>(TaskNode), TaskResult);
}

void UBehaviorTreeComponent::FinishTask(UBTTaskNode* Task, EBTNodeResult::Type Result)
{
	const int32 Index = FindRunningTask(Task);
	if (Index == INDEX_NONE)
	{
		return;
	}
	// Removed before the callback, so that a second finish from inside it finds no active task.
	RunningTasks.RemoveAt(Index);
	const uint32 StopsBefore = StopCount;
	Task->OnTaskFinished(*this, GetNodeMemory(Task), Result);
	if (StopCount != StopsBefore)
	{
		return;
	}
	if (const UBTCompositeNode* Parent = Task->GetParentNode())
	{
		const int32 ChildIndex = Parent->GetChildIndex(*Task);
		Parent->NotifyChildExecution(*this, GetNodeMemory(Parent), ChildIndex, Result);
		// Filed after the parent was notified: on a tie in SearchStart the later request wins, so
		// this one replaces a request the parent made for the same child.
		RequestExecution(Parent, ChildIndex, Result);
	}
}

void UBehaviorTreeComponent::AbortTask(UBTTaskNode* Task)
{
	const int32 Index = FindRunningTask(Task);
	if (Index == INDEX_NONE)
	{
		return;
	}
	// From now on OnTaskFinished ignores this task, so it cannot also succeed while being aborted.
	RunningTasks[Index].Status = EBTTaskStatus::Aborting;
	// Fetched first, because AbortTask may stop the tree, after which GetNodeMemory answers null.
	uint8* TaskMemory = GetNodeMemory(Task);
	// Whatever AbortTask answers, the task ends as aborted here.
	Task->AbortTask(*this, TaskMemory);
	// Looked up again, since the callback may have moved or removed the entry.
	const int32 StillAt = FindRunningTask(Task);
	if (StillAt != INDEX_NONE)
	{
		RunningTasks.RemoveAt(StillAt);
	}
	Task->OnTaskFinished(*this, TaskMemory, EBTNodeResult::Aborted);
}

void UBehaviorTreeComponent::OnTreeFinished(EBTNodeResult::Type Result)
{
	if (ExecutionMode == EBTExecutionMode::Looped)
	{
		FExecutionRequest Restart;
		Restart.Kind = ERequestKind::Restart;
		// A looping tree starts over on a later tick, so one that ends at once cannot hold up the
		// frame.
		ScheduleRequest(Restart);
		return;
	}
	StopTree(EBTStopMode::Safe);
}
