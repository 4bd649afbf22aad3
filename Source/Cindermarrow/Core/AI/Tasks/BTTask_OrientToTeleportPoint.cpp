/*
 * Snaps the Mariachi round to face its teleport point in a single step and marks the dash as
 * loadable. The checks come first, so bCanLoadDash is not raised for a point that was never set.
 */
#include "Core/AI/Tasks/BTTask_OrientToTeleportPoint.h"

#include "AITypes.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/AI/EnemyAIController.h"
#include "Core/Characters/Mariachi.h"

EBTNodeResult::Type UBTTask_OrientToTeleportPoint::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	AEnemyAIController* Controller = Cast<AEnemyAIController>(OwnerComp.GetAIOwner());
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AMariachi* Mariachi = Controller ? Cast<AMariachi>(Controller->GetPawn()) : nullptr;
	if (!Blackboard || !Mariachi)
	{
		return EBTNodeResult::Failed;
	}
	// An unset point would turn the Mariachi toward FLT_MAX.
	const FVector TeleportPoint = Blackboard->GetValueAsVector(TEXT("TeleportPoint"));
	if (!FAISystem::IsValidLocation(TeleportPoint))
	{
		return EBTNodeResult::Failed;
	}
	// The dash is being readied.
	Mariachi->bCanLoadDash = true;
	// A point at height 50 is aimed at as 150, so a Mariachi whose own centre is at 150 stays
	// level.
	const FVector Raised = TeleportPoint + FVector(0.f, 0.f, 100.f);
	Mariachi->SetActorRotation((Raised - Mariachi->GetActorLocation()).Rotation(), ETeleportType::None);
	return EBTNodeResult::Succeeded;
}
