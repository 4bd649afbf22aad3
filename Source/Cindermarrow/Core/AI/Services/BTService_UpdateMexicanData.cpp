/*
 * Measures the distance to the target once and derives the range flags from it, so they agree with
 * each other within a tick.
 */
#include "Core/AI/Services/BTService_UpdateMexicanData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Mexican.h"

namespace
{
	/** Attack range of a Mexican that fights in melee. */
	constexpr float MeleeMexicanRange = 250.f;
	/** Closer than this, a melee blow reaches. */
	constexpr float MeleeBlowRange = 125.f;
}

void UBTService_UpdateMexicanData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<AMexican> Target = EnemyServiceSupport::Reach<AMexican>(OwnerComp);
	if (!Target)
	{
		return;
	}
	const AMexican& Mexican = *Target.Enemy;
	const float Distance = EnemyServiceSupport::DistanceToTarget(Mexican);
	// The type picks the range. At a distance of 300, a thrower with a MaxThrowRange of 800
	// attacks, while a melee Mexican, limited to 250, keeps moving.
	const bool bInAttackRange = Distance < (Mexican.bIsDistance ? Mexican.MaxThrowRange : MeleeMexicanRange);
	Target.Blackboard->SetValueAsBool(TEXT("bMexicanType"), Mexican.bIsDistance);
	// Tested apart from the attack range: a melee Mexican at 200 gets bCanAttack true but
	// bAttackMelee false, since 200 is not below 125.
	Target.Blackboard->SetValueAsBool(TEXT("bAttackMelee"), Distance < MeleeBlowRange);
	Target.Blackboard->SetValueAsBool(TEXT("bCanMove"), !bInAttackRange);
	Target.Blackboard->SetValueAsBool(TEXT("bCanAttack"), bInAttackRange);
	Target.Blackboard->SetValueAsBool(TEXT("bCanAttackMelee"), Distance < Mexican.MeleeDistance);
}
