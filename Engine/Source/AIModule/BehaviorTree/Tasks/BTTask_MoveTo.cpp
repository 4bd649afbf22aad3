/*
 * Starts a path-following move from a blackboard goal and then polls it until it ends. ExecuteTask
 * clears the task memory and calls PerformMoveTask, which records the goal and, for a move under
 * way, its request ID. TickTask compares that ID with the path following's current one to see
 * whether the move still runs, and may call PerformMoveTask again when HasGoalChanged reports a
 * new goal. AbortTask uses the same ID, where 0 means no move to stop.
 */
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Actor.h"
#include "Navigation/PathFollowingComponent.h"

UBTTask_MoveTo::UBTTask_MoveTo()
{
	NodeName = TEXT("Move To");
	// The end of a move is found by polling, so without ticks an InProgress task would not notice
	// it.
	bNotifyTick = true;
	BlackboardKey.AddObjectFilter(this, TEXT("BlackboardKey"), AActor::StaticClass());
	BlackboardKey.AddVectorFilter(this, TEXT("BlackboardKey"));
}

EBTNodeResult::Type UBTTask_MoveTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* Memory = CastInstanceNodeMemory<FBTMoveToTaskMemory>(NodeMemory);
	*Memory = FBTMoveToTaskMemory();
	return PerformMoveTask(OwnerComp, *Memory);
}

EBTNodeResult::Type UBTTask_MoveTo::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* Memory = CastInstanceNodeMemory<FBTMoveToTaskMemory>(NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	UPathFollowingComponent* PathFollowing = Controller ? Controller->GetPathFollowingComponent() : nullptr;
	if (PathFollowing && Memory->MoveRequestID != 0)
	{
		PathFollowing->AbortMove(*this, FAIRequestID(Memory->MoveRequestID));
	}
	Memory->MoveRequestID = 0;
	return EBTNodeResult::Aborted;
}

void UBTTask_MoveTo::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTMoveToTaskMemory* Memory = CastInstanceNodeMemory<FBTMoveToTaskMemory>(NodeMemory);
	const AAIController* Controller = OwnerComp.GetAIOwner();
	UPathFollowingComponent* PathFollowing = Controller ? Controller->GetPathFollowingComponent() : nullptr;
	if (!PathFollowing)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	const FAIRequestID MoveId(Memory->MoveRequestID);
	if (PathFollowing->GetCurrentRequestId() == MoveId)
	{
		if (bObserveBlackboardValue && HasGoalChanged(OwnerComp, *Memory))
		{
			const EBTNodeResult::Type Result = PerformMoveTask(OwnerComp, *Memory);
			if (Result != EBTNodeResult::InProgress)
			{
				// The new request left no move for the task to wait for, so the old one is stopped
				// by the ID copied before the call; otherwise the pawn could walk on to the old
				// goal after the task ended.
				PathFollowing->AbortMove(*this, MoveId);
				FinishLatentTask(OwnerComp, Result);
			}
		}
		return;
	}
	// The move ended: its own result, or it was replaced by another move.
	const bool bSucceeded = PathFollowing->GetLastRequestId() == MoveId && PathFollowing->GetLastResult().IsSuccess();
	Memory->MoveRequestID = 0;
	FinishLatentTask(OwnerComp, bSucceeded ? EBTNodeResult::Succeeded : EBTNodeResult::Failed);
}

EBTNodeResult::Type UBTTask_MoveTo::PerformMoveTask(UBehaviorTreeComponent& OwnerComp, FBTMoveToTaskMemory& Memory) const
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Controller || !Blackboard || !BlackboardKey.IsSet())
	{
		return EBTNodeResult::Failed;
	}
	FAIMoveRequest Request;
	const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
	// The constructor's filters admit just Object and Vector keys, so anything else is read as a
	// Vector.
	if (BlackboardKey.SelectedKeyType.Get() == UBlackboardKeyType_Object::StaticClass())
	{
		AActor* Goal = Cast<AActor>(Blackboard->GetValue<UBlackboardKeyType_Object>(KeyID));
		if (!IsValid(Goal))
		{
			return EBTNodeResult::Failed;
		}
		Request.SetGoalActor(Goal);
		Memory.GoalActor = Goal;
	}
	else
	{
		const FVector Goal = Blackboard->GetValue<UBlackboardKeyType_Vector>(KeyID);
		// An unset vector key holds an invalid location, which must not become a goal.
		if (!FAISystem::IsValidLocation(Goal))
		{
			return EBTNodeResult::Failed;
		}
		Request.SetGoalLocation(Goal);
		Memory.GoalLocation = Goal;
	}
	Request.SetAcceptanceRadius(AcceptableRadius).SetCanStrafe(bAllowStrafe).SetAllowPartialPath(bAllowPartialPath)
		.SetTrackMovingGoal(bTrackMovingGoal).SetProjectGoalLocation(bProjectGoalLocation)
		.SetReachTestIncludesAgentRadius(bReachTestIncludesAgentRadius).SetReachTestIncludesGoalRadius(bReachTestIncludesGoalRadius);
	const FPathFollowingRequestResult Result = Controller->MoveTo(Request);
	switch (Result.Code)
	{
	case EPathFollowingRequestResult::AlreadyAtGoal:
		return EBTNodeResult::Succeeded;
	case EPathFollowingRequestResult::RequestSuccessful:
		Memory.MoveRequestID = Result.MoveId.GetID();
		return EBTNodeResult::InProgress;
	default:
		return EBTNodeResult::Failed;
	}
}

bool UBTTask_MoveTo::HasGoalChanged(const UBehaviorTreeComponent& OwnerComp, const FBTMoveToTaskMemory& Memory) const
{
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return false;
	}
	const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
	if (BlackboardKey.SelectedKeyType.Get() == UBlackboardKeyType_Object::StaticClass())
	{
		// Only identity counts: an actor that walks is the same goal, and following it is left to
		// bTrackMovingGoal.
		return Blackboard->GetValue<UBlackboardKeyType_Object>(KeyID) != Memory.GoalActor;
	}
	const FVector Goal = Blackboard->GetValue<UBlackboardKeyType_Vector>(KeyID);
	// An invalid point counts as changed, so that PerformMoveTask then fails the task. With a
	// radius of 5, a shift of (3, 4, 0) gives 25, not above 25, and keeps the move; a shift of 6
	// gives 36 and re-targets. The floor of 1 keeps a zero radius from reacting to tiny shifts.
	return !FAISystem::IsValidLocation(Goal) || FVector::DistSquared(Goal, Memory.GoalLocation) > FMath::Square(FMath::Max(AcceptableRadius, 1.f));
}
