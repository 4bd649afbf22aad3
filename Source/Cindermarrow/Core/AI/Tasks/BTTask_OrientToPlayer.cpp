/*
 * Passes the turn on to the enemy's own OrientToPlayer, with onlyUpdate inverted because that
 * method's argument asks for the turn itself.
 */
#include "Core/AI/Tasks/BTTask_OrientToPlayer.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Characters/BasicEnemy.h"

EBTNodeResult::Type UBTTask_OrientToPlayer::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	if (!Enemy)
	{
		return EBTNodeResult::Failed;
	}
	Enemy->OrientToPlayer(!onlyUpdate);
	return EBTNodeResult::Succeeded;
}
