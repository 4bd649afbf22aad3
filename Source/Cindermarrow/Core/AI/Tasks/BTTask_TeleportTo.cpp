/*
 * Moves the controlled enemy to a blackboard point within one call, once all checks have passed.
 * The order of the steps matters: the effect helper reads the enemy's current place and rotation,
 * so the turn comes before the first effect and the move between the two.
 */
#include "Core/AI/Tasks/BTTask_TeleportTo.h"

#include "AITypes.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/EnemyAIController.h"
#include "Core/Characters/BasicEnemy.h"
#include "Core/GameFramework/ParticleManager.h"

namespace
{
	/** Spawns the manager's effect under the key where the enemy stands, facing as it faces; nothing without one. */
	void SpawnTeleportEffect(ABasicEnemy& Enemy, const TCHAR* Key)
	{
		AParticleManager::SpawnParticle(&Enemy, AParticleManager::GetParticleFromManager(FString(Key)),
			Enemy.GetActorLocation(), Enemy.GetActorRotation(), nullptr, NAME_None, true);
	}
}

EBTNodeResult::Type UBTTask_TeleportTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AEnemyAIController* Controller = Cast<AEnemyAIController>(OwnerComp.GetAIOwner());
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	if (!Blackboard || !Enemy)
	{
		return EBTNodeResult::Failed;
	}
	// An unset point would send the enemy to FLT_MAX.
	const FVector TeleportPoint = Blackboard->GetValueAsVector(TEXT("TeleportPoint"));
	if (!FAISystem::IsValidLocation(TeleportPoint))
	{
		return EBTNodeResult::Failed;
	}
	// A point of (500, 200, 0) gives a destination of (500, 200, 100).
	const FVector Destination = TeleportPoint + FVector(0.f, 0.f, 100.f);
	// Must precede the move, as the direction is measured from the old place. The added height
	// counts: from (0, 0, 0) to (100, 0, 100) the pitch is 45 degrees.
	Enemy->SetActorRotation((Destination - Enemy->GetActorLocation()).Rotation(), ETeleportType::None);
	SpawnTeleportEffect(*Enemy, TEXT("MariachiTeleportOrigin"));
	// Not swept, so nothing on the way stops the enemy.
	Enemy->SetActorLocation(Destination, false, nullptr, ETeleportType::None);
	SpawnTeleportEffect(*Enemy, TEXT("MariachiTeleportEnd"));
	Enemy->PlayDashSound();
	return EBTNodeResult::Succeeded;
}
