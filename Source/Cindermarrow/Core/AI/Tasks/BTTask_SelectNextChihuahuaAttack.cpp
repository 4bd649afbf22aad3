/*
 * Draws the dog's next attack and stores it as the enum's byte in the blackboard, overwriting the
 * previous state.
 */
#include "Core/AI/Tasks/BTTask_SelectNextChihuahuaAttack.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Characters/Chihuahua.h"

EBTNodeResult::Type UBTTask_SelectNextChihuahuaAttack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const AAIController* Controller = OwnerComp.GetAIOwner();
	if (!Blackboard || !Controller || !Cast<AChihuahua>(Controller->GetPawn()))
	{
		return EBTNodeResult::Failed;
	}
	// The product is cut down to 0 for charge or 1 for jump; Min keeps a random value of exactly 1
	// from giving 2.
	const bool bJump = FMath::Min(static_cast<int32>(FMath::FRand() * 2.f), 1) == 1;
	const EChihuahuaStateEnum Next = bJump ? EChihuahuaStateEnum::ChihuahuaState_Jump : EChihuahuaStateEnum::ChihuahuaState_Charge;
	Blackboard->SetValueAsEnum(TEXT("ChihuahuaState"), static_cast<uint8>(Next));
	return EBTNodeResult::Succeeded;
}
