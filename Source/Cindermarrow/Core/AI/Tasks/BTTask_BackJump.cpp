/*
 * Flies the dog's backward jump as a latent task. ExecuteTask triggers the jump and reports it in
 * progress; TickTask then moves the dog along its arc until the progress reaches the spline's
 * Duration. Progress and arc live on the dog, not in the task.
 */
#include "Core/AI/Tasks/BTTask_BackJump.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/SplineComponent.h"
#include "Core/Characters/Chihuahua.h"

namespace
{
	AChihuahua* DogOf(const UBehaviorTreeComponent& OwnerComp)
	{
		const AAIController* Controller = OwnerComp.GetAIOwner();
		return Controller ? Cast<AChihuahua>(Controller->GetPawn()) : nullptr;
	}
}

UBTTask_BackJump::UBTTask_BackJump()
{
	// Without this the tree would not call TickTask, and the task would never finish.
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_BackJump::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AChihuahua* Dog = DogOf(OwnerComp);
	if (!Dog)
	{
		return EBTNodeResult::Failed;
	}
	Dog->TriggerBackJump();
	return EBTNodeResult::InProgress;
}

void UBTTask_BackJump::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	AChihuahua* Dog = DogOf(OwnerComp);
	// An arc that cannot be flown would sweep the dog to a stale point or the origin.
	if (!Dog || !Dog->HasFlyableArc())
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	Dog->BackJumpProgress += DeltaSeconds * Dog->BackJumpSpeedMod;
	Dog->MoveAlongArc(Dog->BackJumpProgress);
	// With a Duration of 1 and a BackJumpSpeedMod of 2, progress grows by 2 a second, so the jump
	// lasts about half a second.
	if (Dog->ArcSpline->Duration > Dog->BackJumpProgress)
	{
		return;
	}
	Dog->ArcSpline->ClearSplinePoints(true);
	FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
}
