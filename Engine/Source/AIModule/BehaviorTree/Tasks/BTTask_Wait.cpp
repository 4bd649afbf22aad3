/*
 * Draws a random duration when the task starts, keeps it in the node memory and counts it down on
 * each tick until the task succeeds.
 */
#include "BehaviorTree/Tasks/BTTask_Wait.h"

#include "Math/UnrealMathUtility.h"

UBTTask_Wait::UBTTask_Wait()
{
	NodeName = TEXT("Wait");
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_Wait::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTWaitTaskMemory* Memory = CastInstanceNodeMemory<FBTWaitTaskMemory>(NodeMemory);
	// The lower bound stops at zero: a wait of 2 with a deviation of 3 draws from 0 to 5.
	Memory->RemainingWaitTime = FMath::FRandRange(FMath::Max(0.f, WaitTime - RandomDeviation), WaitTime + RandomDeviation);
	return EBTNodeResult::InProgress;
}

void UBTTask_Wait::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTWaitTaskMemory* Memory = CastInstanceNodeMemory<FBTWaitTaskMemory>(NodeMemory);
	Memory->RemainingWaitTime -= DeltaSeconds;
	if (Memory->RemainingWaitTime <= 0.f)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
