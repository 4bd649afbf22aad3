/*
 * Straightens the controlled ARollingSkull over several ticks: ExecuteTask starts it, then
 * TickTask calls MatchRotation until that returns true. Both look the skull up anew, as the node
 * stores nothing between calls.
 */
#include "Core/AI/Tasks/BTTask_StraightenSkull.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Characters/RollingSkull.h"

UBTTask_StraightenSkull::UBTTask_StraightenSkull()
{
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_StraightenSkull::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ARollingSkull* Skull = Controller ? Cast<ARollingSkull>(Controller->GetPawn()) : nullptr;
	if (!Skull)
	{
		return EBTNodeResult::Failed;
	}
	Skull->StraightenSkull();
	// Leaves the finish to TickTask, which runs only because the constructor asked for ticks.
	return EBTNodeResult::InProgress;
}

void UBTTask_StraightenSkull::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ARollingSkull* Skull = Controller ? Cast<ARollingSkull>(Controller->GetPawn()) : nullptr;
	if (Skull && Skull->MatchRotation(DeltaSeconds))
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
