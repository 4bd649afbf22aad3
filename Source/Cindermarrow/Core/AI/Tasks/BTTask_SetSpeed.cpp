/*
 * Copies the node's speed into the enemy's MaxWalkSpeed, where it stays after the task.
 */
#include "Core/AI/Tasks/BTTask_SetSpeed.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Characters/BasicEnemy.h"
#include "GameFramework/CharacterMovementComponent.h"

EBTNodeResult::Type UBTTask_SetSpeed::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	if (!OwnerComp.GetBlackboardComponent() || !Enemy)
	{
		return EBTNodeResult::Failed;
	}
	// An enemy without a movement component is skipped and the task still succeeds. The default
	// speed of 0 keeps a walking enemy in place.
	if (UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement())
	{
		Movement->MaxWalkSpeed = speed;
	}
	FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	return EBTNodeResult::Succeeded;
}
