/*
 * Writes the dog's three flags once Reach finds the dog, its target and a blackboard; otherwise
 * they keep their last values.
 */
#include "Core/AI/Services/BTService_UpdateChihuahuaData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Chihuahua.h"

void UBTService_UpdateChihuahuaData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<AChihuahua> Target = EnemyServiceSupport::Reach<AChihuahua>(OwnerComp);
	if (!Target)
	{
		return;
	}
	Target.Blackboard->SetValueAsBool(TEXT("bCanMove"), true);
	Target.Blackboard->SetValueAsBool(TEXT("bAttack"), false);
	// The limit itself counts: with a MeleeDistance of 100, a target at exactly 100 is close.
	Target.Blackboard->SetValueAsBool(TEXT("bCloseToTarget"), EnemyServiceSupport::DistanceToTarget(*Target.Enemy) <= Target.Enemy->MeleeDistance);
}
