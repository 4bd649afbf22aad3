#include "Core/AI/Services/BTService_UpdateMariachiData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Mariachi.h"

void UBTService_UpdateMariachiData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<AMariachi> Target = EnemyServiceSupport::Reach<AMariachi>(OwnerComp);
	float DashRange = 0.f;
	if (!Target || !EnemyServiceSupport::ReadKindMember(*Target.Enemy, TEXT("DashRange"), DashRange))
	{
		return;
	}
	const bool bInDashRange = EnemyServiceSupport::DistanceToTarget(*Target.Enemy) < DashRange;
	Target.Blackboard->SetValueAsBool(TEXT("bCanMove"), !bInDashRange);
	Target.Blackboard->SetValueAsBool(TEXT("bCanAttack"), bInDashRange);
}
