/*
 * Turns the tree's controlled ARollingSkull over several ticks: ExecuteTask starts it with
 * FacePlayer, then TickTask calls MatchRotation until that returns true, plays the sound and
 * finishes.
 */
#include "Core/AI/Tasks/BTTask_SkullFacePlayer.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Characters/RollingSkull.h"

UBTTask_SkullFacePlayer::UBTTask_SkullFacePlayer()
{
	// Without this the engine never calls TickTask, and a started task would stay in progress.
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_SkullFacePlayer::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ARollingSkull* Skull = Controller ? Cast<ARollingSkull>(Controller->GetPawn()) : nullptr;
	return Skull && Skull->FacePlayer() ? EBTNodeResult::InProgress : EBTNodeResult::Failed;
}

void UBTTask_SkullFacePlayer::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ARollingSkull* Skull = Controller ? Cast<ARollingSkull>(Controller->GetPawn()) : nullptr;
	if (Skull && Skull->MatchRotation(DeltaSeconds))
	{
		Skull->PlayLaughSound();
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
