/*
 * Fires one shot from the bandit and counts it off the blackboard's ammunition.
 */
#include "Core/AI/Tasks/BTTask_ShootPlayer.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Characters/Bandit.h"

EBTNodeResult::Type UBTTask_ShootPlayer::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABandit* Bandit = Controller ? Cast<ABandit>(Controller->GetPawn()) : nullptr;
	if (!Blackboard || !Bandit)
	{
		return EBTNodeResult::Failed;
	}
	// The shot comes before the count is read, so this task itself does not refuse to fire at 0.
	// From 3 the count drops to 2; at 0 it is left alone.
	Bandit->ShootPlayer();
	// The tree's decorators stop the shooting at 0; the count itself never goes below.
	const int32 Ammo = Blackboard->GetValueAsInt(TEXT("Ammo"));
	if (Ammo > 0)
	{
		Blackboard->SetValueAsInt(TEXT("Ammo"), Ammo - 1);
	}
	return EBTNodeResult::Succeeded;
}
