#include "Core/AI/Tasks/BTTask_CheckShootLine.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Core/Characters/Bandit.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Characters/Chihuahua.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/RollingSkull.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
	/** Farther than this from its throwing point, the Mexican's target is out of reach of a blow. */
	constexpr float MexicanBlowReach = 50.f;

	/** Whether a line from Start to the target's location first blocks on the player, on the enemies' sight channel
	 *  ("EnemySight"), past the enemy itself. */
	bool SeesPlayer(const ABasicEnemy& Enemy, const FVector& Start, const AActor& Target)
	{
		UWorld* World = Enemy.GetWorld();
		if (!World)
		{
			return false;
		}
		FCollisionQueryParams Params(FName(TEXT("CM_Trace")), false, &Enemy);
		Params.bTraceAsyncScene = true;
		Params.bReturnPhysicalMaterial = false;
		FHitResult Hit;
		return World->LineTraceSingleByChannel(Hit, Start, Target.GetActorLocation(), ECC_GameTraceChannel11, Params)
			&& Hit.bBlockingHit && Cast<AMotionControllerPawn>(Hit.GetActor());
	}

	/** The world location of the component, or the enemy's location without one. */
	FVector StartAt(const ABasicEnemy& Enemy, const USceneComponent* Component)
	{
		return Component ? Component->GetComponentLocation() : Enemy.GetActorLocation();
	}

	void WriteFlag(UBlackboardComponent& Blackboard, const TCHAR* Key, bool bValue)
	{
		Blackboard.SetValueAsInt(FName(Key), bValue ? 1 : 0);
	}
}

EBTNodeResult::Type UBTTask_CheckShootLine::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	AActor* Target = Enemy ? Enemy->TrackingReference : nullptr;
	if (!Blackboard || !Target)
	{
		return EBTNodeResult::Failed;
	}
	if (ABandit* Bandit = Cast<ABandit>(Enemy))
	{
		CheckBanditShootLine(Blackboard, Target, Bandit);
	}
	else if (AMexican* Mexican = Cast<AMexican>(Enemy))
	{
		CheckMexicanShootLine(Blackboard, Target, Mexican);
	}
	else if (AChihuahua* Chihuahua = Cast<AChihuahua>(Enemy))
	{
		CheckChihuahuaShootLine(Blackboard, Target, Chihuahua);
	}
	else if (AMariachi* Mariachi = Cast<AMariachi>(Enemy))
	{
		CheckMariachiShootLine(Blackboard, Target, Mariachi);
	}
	else if (Cast<ARollingSkull>(Enemy))
	{
		// A skull rolls at its target whatever lies between them.
		WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), FVector::Dist(Enemy->GetActorLocation(), Target->GetActorLocation()) <= Enemy->MeleeDistance);
	}
	else
	{
		return EBTNodeResult::Failed;
	}
	return EBTNodeResult::Succeeded;
}

// Each kind's reach is its own member; a kind class that does not declare it yet has its default reach.

void UBTTask_CheckShootLine::CheckBanditShootLine(UBlackboardComponent* Blackboard, AActor* Target, ABandit* Bandit) const
{
	const USceneComponent* Muzzle = [](const auto& Kind) -> const USceneComponent* {
		if constexpr (requires { Kind.ShootingComponent; }) { return Kind.ShootingComponent; } else { return nullptr; } }(*Bandit);
	const float MaxShootRange = [](const auto& Kind) {
		if constexpr (requires { Kind.MaxShootRange; }) { return Kind.MaxShootRange; } else { return 0.f; } }(*Bandit);
	const FVector Start = StartAt(*Bandit, Muzzle);
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = SeesPlayer(*Bandit, Start, *Target);
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), Distance <= Bandit->MeleeDistance);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && Distance <= MaxShootRange);
}

void UBTTask_CheckShootLine::CheckMexicanShootLine(UBlackboardComponent* Blackboard, AActor* Target, AMexican* Mexican) const
{
	const USceneComponent* ThrowPoint = [](const auto& Kind) -> const USceneComponent* {
		if constexpr (requires { Kind.ThrowingSpawnPoint; }) { return Kind.ThrowingSpawnPoint; } else { return nullptr; } }(*Mexican);
	const float MaxThrowRange = [](const auto& Kind) {
		if constexpr (requires { Kind.MaxThrowRange; }) { return Kind.MaxThrowRange; } else { return 0.f; } }(*Mexican);
	const FVector Start = StartAt(*Mexican, ThrowPoint);
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = SeesPlayer(*Mexican, Start, *Target);
	const bool bClose = Distance <= Mexican->MeleeDistance;
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), bClose);
	WriteFlag(*Blackboard, TEXT("bDistanceMoveMelee"), bClose);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && !bClose && Distance <= MaxThrowRange);
	WriteFlag(*Blackboard, TEXT("bAttackMelee"), Distance <= MexicanBlowReach);
}

void UBTTask_CheckShootLine::CheckChihuahuaShootLine(UBlackboardComponent* Blackboard, AActor* Target, AChihuahua* Chihuahua) const
{
	const float ChargeRange = [](const auto& Kind) {
		if constexpr (requires { Kind.ChargeRange; }) { return Kind.ChargeRange; } else { return 2500.f; } }(*Chihuahua);
	const FVector Start = Chihuahua->GetActorLocation();
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = SeesPlayer(*Chihuahua, Start, *Target);
	const UCharacterMovementComponent* Movement = Chihuahua->GetCharacterMovement();
	const bool bOnGround = !Chihuahua->bPressedJump && !(Movement && Movement->IsFalling());
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), Distance <= Chihuahua->MeleeDistance);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && Distance <= ChargeRange && bOnGround);
}

void UBTTask_CheckShootLine::CheckMariachiShootLine(UBlackboardComponent* Blackboard, AActor* Target, AMariachi* Mariachi) const
{
	const float DashRange = [](const auto& Kind) {
		if constexpr (requires { Kind.DashRange; }) { return Kind.DashRange; } else { return 250.f; } }(*Mariachi);
	const FVector Start = Mariachi->GetActorLocation();
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = SeesPlayer(*Mariachi, Start, *Target);
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), Distance <= Mariachi->MeleeDistance);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && Distance <= DashRange);
}
