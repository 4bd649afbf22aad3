#include "Core/AI/Services/BTService_UpdateBanditData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Components/SceneComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Bandit.h"

void UBTService_UpdateBanditData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<ABandit> Target = EnemyServiceSupport::Reach<ABandit>(OwnerComp);
	if (!Target)
	{
		return;
	}
	// The muzzle and the range are the bandit's own members, read by name.
	const USceneComponent* Muzzle = EnemyServiceSupport::ReadKindComponent(*Target.Enemy, TEXT("ShootingComponent"));
	float MaxShootRange = 0.f;
	if (!Muzzle || !EnemyServiceSupport::ReadKindMember(*Target.Enemy, TEXT("MaxShootRange"), MaxShootRange))
	{
		return;
	}
	const FVector MuzzleLocation = Muzzle->GetComponentLocation();
	const bool bSeen = EnemyServiceSupport::SeesPlayer(*Target.Enemy, MuzzleLocation);
	const bool bInRange = EnemyServiceSupport::DistanceToTarget(*Target.Enemy, MuzzleLocation) <= MaxShootRange;
	Target.Blackboard->SetValueAsBool(TEXT("bCanMove"), !(bInRange && bSeen));
	Target.Blackboard->SetValueAsBool(TEXT("bCanAttack"), bInRange);
}
