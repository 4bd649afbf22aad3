/*
 * Steers two children through one handler, with the state between its calls held in
 * FBTParallelMemory. A main task that reports InProgress makes NotifyChildExecution request a
 * search, which comes back to GetNextChildHandler with that result and lets EnterBackground open
 * the branch. Later calls tell from bMainTaskFinished whether the background may run again or the
 * stored result should go up.
 */
#include "BehaviorTree/Composites/BTComposite_SimpleParallel.h"

#include "BehaviorTree/BehaviorTreeComponent.h"

#include <new>

UBTComposite_SimpleParallel::UBTComposite_SimpleParallel()
{
	NodeName = TEXT("Simple Parallel");
}

void UBTComposite_SimpleParallel::InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit::Type InitType) const
{
	// NodeMemory is raw bytes, so the struct is constructed in place and its defaults are set,
	// whatever InitType says.
	new (NodeMemory) FBTParallelMemory();
}

int32 UBTComposite_SimpleParallel::GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const
{
	FBTParallelMemory& Memory = *CastInstanceNodeMemory<FBTParallelMemory>(NodeMemory);
	const bool bHasBackground = GetChildrenNum() > BackgroundIndex;
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		Memory.bMainTaskFinished = false;
		Memory.MainTaskResult = EBTNodeResult::Failed;
		if (GetChildrenNum() > MainTaskIndex)
		{
			return MainTaskIndex;
		}
		InOutResult = EBTNodeResult::Failed;
		return BTSpecialChild::ReturnToParent;
	}

	if (PrevChild == MainTaskIndex)
	{
		if (InOutResult == EBTNodeResult::InProgress)
		{
			return bHasBackground ? EnterBackground(OwnerComp, Memory) : BTSpecialChild::Wait;
		}
		Memory.bMainTaskFinished = true;
		// Kept because, when the parallel waits, the next call brings the background's result in
		// InOutResult instead.
		Memory.MainTaskResult = InOutResult;
		if (!bHasBackground)
		{
			return BTSpecialChild::ReturnToParent;
		}
		const uint16 First = GetChildExecutionIndex(BackgroundIndex);
		const uint16 Last = GetChildLastExecutionIndex(BackgroundIndex);
		if (FinishMode == EBTParallelMode::WaitForBackground && OwnerComp.HasRunningTaskInRange(First, Last))
		{
			return BTSpecialChild::Wait;
		}
		OwnerComp.AbortTasksInRange(First, Last);
		return BTSpecialChild::ReturnToParent;
	}

	// The background branch ended.
	if (Memory.bMainTaskFinished)
	{
		InOutResult = static_cast<EBTNodeResult::Type>(Memory.MainTaskResult);
		return BTSpecialChild::ReturnToParent;
	}
	const FBTCompositeChild& Main = Children[MainTaskIndex];
	if (Main.ChildTask && OwnerComp.IsTaskRunning(Main.ChildTask))
	{
		return EnterBackground(OwnerComp, Memory);
	}
	InOutResult = EBTNodeResult::Failed;
	return BTSpecialChild::ReturnToParent;
}

void UBTComposite_SimpleParallel::NotifyChildExecution(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 ChildIndex, EBTNodeResult::Type NodeResult) const
{
	if (ChildIndex == MainTaskIndex && NodeResult == EBTNodeResult::InProgress)
	{
		OwnerComp.RequestExecution(this, MainTaskIndex, EBTNodeResult::InProgress);
	}
}

int32 UBTComposite_SimpleParallel::EnterBackground(UBehaviorTreeComponent& OwnerComp, FBTParallelMemory& Memory) const
{
	// A branch that ends at once could otherwise be entered over and over within one search:
	// search 7 enters it and stores 7, a second try in search 7 gets Wait, and search 8 may enter
	// again.
	if (Memory.LastBackgroundSearchId == OwnerComp.GetSearchId())
	{
		return BTSpecialChild::Wait;
	}
	Memory.LastBackgroundSearchId = OwnerComp.GetSearchId();
	return BackgroundIndex;
}
