/*
 * Times a service by drawing a random delay into its node memory, at an activation that finds no
 * time left and at each base TickNode.
 */
#include "BehaviorTree/BTService.h"

#include "Math/UnrealMathUtility.h"

UBTService::UBTService()
{
	bNotifyTick = true;
}

void UBTService::OnSearchStart(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	if (bCallTickOnSearchStart)
	{
		TickNode(OwnerComp, NodeMemory, 0.f);
	}
}

void UBTService::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	ScheduleNextTick(NodeMemory);
}

void UBTService::PrepareActivation(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	if (bRestartTimerOnEachActivation || GetNextTickRemainingTime(NodeMemory) <= 0.f)
	{
		ScheduleNextTick(NodeMemory);
	}
}

void UBTService::ScheduleNextTick(uint8* NodeMemory)
{
	// The lower end stops at 0: Interval 0.1 with RandomDeviation 0.3 draws from 0 to 0.4 seconds.
	SetNextTickTime(NodeMemory, FMath::FRandRange(FMath::Max(0.f, Interval - RandomDeviation), Interval + RandomDeviation));
}
