/*
 * Reaches the bandit through EnemyServiceSupport, measures range and sight from its muzzle and
 * writes two flags. Without a target or muzzle, the flags keep their last values.
 */
#include "Core/AI/Services/BTService_UpdateBanditData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Bandit.h"
#include "Core/Components/ShootingComponent.h"

void UBTService_UpdateBanditData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<ABandit> Target = EnemyServiceSupport::Reach<ABandit>(OwnerComp);
	if (!Target)
	{
		return;
	}
	const ABandit& Bandit = *Target.Enemy;
	// A bandit without its muzzle has no line to fire along.
	if (!Bandit.ShootingComponent)
	{
		return;
	}
	const FVector Muzzle = Bandit.ShootingComponent->GetComponentLocation();
	const bool bSeen = EnemyServiceSupport::SeesPlayer(Bandit, Muzzle);
	const bool bInRange = EnemyServiceSupport::DistanceToTarget(Bandit, Muzzle) <= Bandit.MaxShootRange;
	// In range but without sight, both flags come out true: the bandit may attack and still move.
	// Out of range, it may only move.
	Target.Blackboard->SetValueAsBool(TEXT("bCanMove"), !(bInRange && bSeen));
	Target.Blackboard->SetValueAsBool(TEXT("bCanAttack"), bInRange);
}
