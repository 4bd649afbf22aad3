/*
 * Starts the attack of the controlled ARollingSkull in a single call, without waiting for its
 * outcome.
 */
#include "Core/AI/Tasks/BTTask_SkullJumpAttack.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Core/Characters/RollingSkull.h"

EBTNodeResult::Type UBTTask_SkullJumpAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AAIController* Controller = OwnerComp.GetAIOwner();
	ARollingSkull* Skull = Controller ? Cast<ARollingSkull>(Controller->GetPawn()) : nullptr;
	// Also reached without a controller, or when its pawn is of another class.
	if (!Skull)
	{
		return EBTNodeResult::Failed;
	}
	Skull->KamikazeAttack();
	return EBTNodeResult::Succeeded;
}
