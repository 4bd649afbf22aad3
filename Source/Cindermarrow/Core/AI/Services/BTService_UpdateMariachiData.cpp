/*
 * Derives two opposite flags from one distance test, so the mariachi is told either to move or to
 * attack, not both.
 */
#include "Core/AI/Services/BTService_UpdateMariachiData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Mariachi.h"

void UBTService_UpdateMariachiData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<AMariachi> Target = EnemyServiceSupport::Reach<AMariachi>(OwnerComp);
	if (!Target)
	{
		return;
	}
	const AMariachi& Mariachi = *Target.Enemy;
	// The comparison is strict: with a DashRange of 500, a target at exactly 500 still has the
	// mariachi moving.
	const bool bInDashRange = EnemyServiceSupport::DistanceToTarget(Mariachi) < Mariachi.DashRange;
	Target.Blackboard->SetValueAsBool(TEXT("bCanMove"), !bInDashRange);
	Target.Blackboard->SetValueAsBool(TEXT("bCanAttack"), bInDashRange);
}
