/*
 * Raises the throw flag on the controlled AMexican and lowers the blackboard's ammo count,
 * succeeding without waiting for the throw.
 */
#include "Core/AI/Tasks/BTTask_ThrowToPlayer.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Characters/Mexican.h"

EBTNodeResult::Type UBTTask_ThrowToPlayer::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AAIController* Controller = OwnerComp.GetAIOwner();
	AMexican* Mexican = Controller ? Cast<AMexican>(Controller->GetPawn()) : nullptr;
	if (!Blackboard || !Mexican)
	{
		return EBTNodeResult::Failed;
	}
	// Content's animation reacts to the flag and throws at the release.
	Mexican->bAnimThrow = true;
	const int32 Ammo = Blackboard->GetValueAsInt(TEXT("Ammo"));
	// The flag above is raised whatever the count. Here 3 becomes 2 and 1 becomes 0, while 0 stays
	// 0 instead of going negative.
	if (Ammo > 0)
	{
		Blackboard->SetValueAsInt(TEXT("Ammo"), Ammo - 1);
	}
	return EBTNodeResult::Succeeded;
}
