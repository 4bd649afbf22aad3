/*
 * Writes the skull's flags from a downward trace and a distance test, and leaves them as they were
 * when Reach comes back empty.
 */
#include "Core/AI/Services/BTService_UpdateRollingSkullData.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/RollingSkull.h"

namespace
{
	/** How far below its centre the skull looks for ground. */
	constexpr float GroundProbeDepth = 50.f;
}

void UBTService_UpdateRollingSkullData::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const EnemyServiceSupport::TServiceTarget<ARollingSkull> Target = EnemyServiceSupport::Reach<ARollingSkull>(OwnerComp);
	if (!Target)
	{
		return;
	}
	// The depth counts from the skull's location: ground 40 units below it means not on air,
	// ground 60 below means on air.
	Target.Blackboard->SetValueAsBool(TEXT("bIsOnAir"), !EnemyServiceSupport::HasGroundBelow(*Target.Enemy, GroundProbeDepth));
	Target.Blackboard->SetValueAsBool(TEXT("bCloseToTarget"), EnemyServiceSupport::DistanceToTarget(*Target.Enemy) <= Target.Enemy->MeleeDistance);
}
