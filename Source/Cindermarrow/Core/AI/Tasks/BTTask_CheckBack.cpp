/*
 * Decides whether a back-jump has room by sweeping the dog's own capsule backwards and inverting
 * the result: a blocking hit fails the task, a free path succeeds. Nothing is written to the
 * blackboard, so the verdict is the task result alone.
 */
#include "Core/AI/Tasks/BTTask_CheckBack.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "CollisionQueryParams.h"
#include "Components/CapsuleComponent.h"
#include "Core/Characters/Chihuahua.h"
#include "Engine/World.h"

EBTNodeResult::Type UBTTask_CheckBack::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	AChihuahua* Dog = Controller ? Cast<AChihuahua>(Controller->GetPawn()) : nullptr;
	const UWorld* World = Dog ? Dog->GetWorld() : nullptr;
	if (!Dog || !OwnerComp.GetBlackboardComponent() || !World)
	{
		return EBTNodeResult::Failed;
	}
	const FVector Forward = Dog->GetActorForwardVector();
	const FVector Start = Dog->GetActorLocation() - Forward;
	// The sweep starts one unit behind the dog's centre, so a BackJumpRange of 300 probes to 301
	// units back.
	const FVector End = Start - Forward * Dog->BackJumpRange;
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Dog);
	FHitResult Hit;
	const bool bBlocked = World->SweepSingleByChannel(Hit, Start, End, (-Forward).ToOrientationQuat(), ECC_GameTraceChannel11, Dog->GetCapsuleComponent()->GetCollisionShape(0.f), Params);
	return bBlocked ? EBTNodeResult::Failed : EBTNodeResult::Succeeded;
}
