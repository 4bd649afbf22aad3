/*
 * Flies the dog along ArcSpline by hand, one tick at a time, instead of leaving the flight to
 * physics. ExecuteTask triggers the jump, then TickTask idles while bDoJump is set and afterwards
 * advances JumpProgress, which is measured against the spline's Duration. The flight state lives
 * on the dog, not in the task, so several dogs can share this node.
 */
#include "Core/AI/Tasks/BTTask_ChihuahuaJump.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SplineComponent.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Characters/Chihuahua.h"

namespace
{
	/** Share of the flight after which the feet hurt. */
	constexpr float FeetArmedShare = 0.4f;

	AChihuahua* DogOf(const UBehaviorTreeComponent& OwnerComp)
	{
		const AAIController* Controller = OwnerComp.GetAIOwner();
		return Controller ? Cast<AChihuahua>(Controller->GetPawn()) : nullptr;
	}
}

UBTTask_ChihuahuaJump::UBTTask_ChihuahuaJump()
{
	// Without this flag TickTask is not called, and the task would stay in progress.
	bNotifyTick = true;
}

EBTNodeResult::Type UBTTask_ChihuahuaJump::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AChihuahua* Dog = DogOf(OwnerComp);
	if (!Blackboard || !Dog)
	{
		return EBTNodeResult::Failed;
	}
	// Entering combat, ActivateCombat has already launched the jump at its target.
	if (Blackboard->GetValueAsEnum(TEXT("ChihuahuaState")) != static_cast<uint8>(EChihuahuaStateEnum::ChihuahuaState_EnterCombat))
	{
		Dog->ActivateTrail();
		AAudioManager::PlaySound(Dog->JumpSound, Dog->GetRootComponent());
		Dog->TriggerJump(nullptr);
	}
	return EBTNodeResult::InProgress;
}

void UBTTask_ChihuahuaJump::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	AChihuahua* Dog = DogOf(OwnerComp);
	if (!Dog)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}
	// Content's take-off releases the jump.
	if (Dog->bDoJump)
	{
		return;
	}
	// Tested before the spline is used, because the progress below is divided by its Duration.
	if (!Dog->HasFlyableArc())
	{
		// Nothing to fly: the dog stays where it is, harmless, with the indicator at rest.
		Dog->FeetDamageArea->SetCollisionProfileName(TEXT("NoCollision"));
		Dog->SetCompletionRate(0.f);
		FinishLatentTask(OwnerComp, EBTNodeResult::Failed);
		return;
	}

	USplineComponent* Arc = Dog->ArcSpline;
	Dog->JumpProgress += DeltaSeconds * Dog->JumpSpeedMod;
	Dog->MoveAlongArc(Dog->JumpProgress);
	Dog->SetCompletionRate(Dog->JumpProgress / Arc->Duration);
	// bChangeJump makes the arming happen once per flight. With a Duration of 2, the feet arm when
	// JumpProgress reaches 0.8.
	if (Dog->JumpProgress >= FeetArmedShare * Arc->Duration && !Dog->bChangeJump)
	{
		Dog->FeetDamageArea->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
		Dog->bChangeJump = true;
	}
	// Comes after the arming, so a long tick that passes both marks still ends with the feet
	// harmless.
	if (Dog->JumpProgress >= Arc->Duration)
	{
		Arc->ClearSplinePoints(true);
		Dog->FeetDamageArea->SetCollisionProfileName(TEXT("NoCollision"));
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}
