/*
 * Starts an ordinary character jump and holds the tree until the enemy is back on the ground.
 * ExecuteTask requests the jump and lights the trail; TickTask polls the enemy's jump and fall
 * state and does the landing work once.
 */
#include "Core/AI/Tasks/BTTask_Jump.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Characters/BasicEnemy.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
	/** Walking speed after the landing. */
	constexpr float LandedWalkSpeed = 40.f;
	/** Seconds the trail takes to go after the landing. */
	constexpr float TrailFade = 0.1f;

	ABasicEnemy* EnemyOf(const UBehaviorTreeComponent& OwnerComp)
	{
		const AAIController* Controller = OwnerComp.GetAIOwner();
		return Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	}
}

UBTTask_Jump::UBTTask_Jump()
{
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_Jump::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	ABasicEnemy* Enemy = EnemyOf(OwnerComp);
	if (!Enemy)
	{
		return EBTNodeResult::Failed;
	}
	Enemy->Jump();
	Enemy->ActivateTrail();
	return EBTNodeResult::InProgress;
}

void UBTTask_Jump::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	ABasicEnemy* Enemy = EnemyOf(OwnerComp);
	if (!Enemy)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement();
	// Both tests are needed: right after Jump() the enemy is not falling yet, so IsFalling alone
	// would report a landing before the take-off.
	if (Enemy->bPressedJump || (Movement && Movement->IsFalling()))
	{
		return;
	}
	Enemy->DeactivateTrail(TrailFade);
	if (Movement)
	{
		// The slower speed stays on the movement component after the task ends, until something
		// else sets it.
		Movement->MaxWalkSpeed = LandedWalkSpeed;
	}
	FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
}
