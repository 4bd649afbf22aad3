/*
 * Copies the enemy's current target into the blackboard as an object, not as a location, so
 * readers of the key can follow the actor as it moves. A later change of TrackingReference needs
 * another run.
 */
#include "Core/AI/Tasks/BTTask_SetTargetPoint.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "CindermarrowConstants.h"
#include "Core/Characters/BasicEnemy.h"

EBTNodeResult::Type UBTTask_SetTargetPoint::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	if (!Blackboard || !Enemy)
	{
		return EBTNodeResult::Failed;
	}
	Blackboard->SetValueAsObject(CindermarrowConstants::PlayerKeyName(), Enemy->TrackingReference);
	return EBTNodeResult::Succeeded;
}
