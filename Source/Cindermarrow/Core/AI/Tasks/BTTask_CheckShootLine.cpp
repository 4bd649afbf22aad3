/*
 * Measures how far an enemy stands from its target and whether it sees the player, then leaves the
 * answers as 0/1 integers on the blackboard. ExecuteTask finds the enemy's kind by casting and
 * hands over to the helper for that kind, which picks the measuring point and the ranges. The
 * result says only that the check ran: an enemy that sees nothing still succeeds, with its flags
 * at 0. Whatever chooses the attack therefore has to read the flags.
 */
#include "Core/AI/Tasks/BTTask_CheckShootLine.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/SceneComponent.h"
#include "Core/AI/Services/EnemyServiceSupport.h"
#include "Core/Characters/Bandit.h"
#include "Core/Components/ShootingComponent.h"
#include "Core/Characters/Chihuahua.h"
#include "Core/Characters/Mariachi.h"
#include "Core/Characters/Mexican.h"
#include "Core/Characters/RollingSkull.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
	/** Farther than this from its throwing point, the Mexican's target is out of reach of a blow. */
	constexpr float MexicanBlowReach = 50.f;

	/** The world location of the component, or the enemy's location without one. */
	FVector StartAt(const ABasicEnemy& Enemy, const USceneComponent* Component)
	{
		return Component ? Component->GetComponentLocation() : Enemy.GetActorLocation();
	}

	// Stores a bool as an integer, so a reader of these keys has to compare integers. Both
	// outcomes are written, which clears a 1 left by an earlier run.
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
	// A missing controller, a pawn of another class and an unset TrackingReference all end up as a
	// null Target, so one test covers them.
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

// Each kind's reach is its own member.

void UBTTask_CheckShootLine::CheckBanditShootLine(UBlackboardComponent* Blackboard, AActor* Target, ABandit* Bandit) const
{
	const FVector Start = StartAt(*Bandit, Bandit->ShootingComponent);
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	// Sight is tested from the same start as the distance, but Target is not passed on: the
	// distance concerns the tracked actor, the sight concerns the player.
	const bool bSeen = EnemyServiceSupport::SeesPlayer(*Bandit, Start);
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), Distance <= Bandit->MeleeDistance);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && Distance <= Bandit->MaxShootRange);
}

// Splits the distance into bands. With a MeleeDistance of 200 and a MaxThrowRange of 1500, a seen
// target at 800 sets only BoolSeeingTarget; at 150 it sets BoolCloseToTarget and
// bDistanceMoveMelee, and !bClose holds the throw back; at 40 bAttackMelee joins them. Exactly 200
// counts as close, so a throw and a melee move are not requested together.
void UBTTask_CheckShootLine::CheckMexicanShootLine(UBlackboardComponent* Blackboard, AActor* Target, AMexican* Mexican) const
{
	const FVector Start = StartAt(*Mexican, Mexican->ThrowingSpawnPoint);
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = EnemyServiceSupport::SeesPlayer(*Mexican, Start);
	const bool bClose = Distance <= Mexican->MeleeDistance;
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), bClose);
	WriteFlag(*Blackboard, TEXT("bDistanceMoveMelee"), bClose);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && !bClose && Distance <= Mexican->MaxThrowRange);
	WriteFlag(*Blackboard, TEXT("bAttackMelee"), Distance <= MexicanBlowReach);
}

void UBTTask_CheckShootLine::CheckChihuahuaShootLine(UBlackboardComponent* Blackboard, AActor* Target, AChihuahua* Chihuahua) const
{
	const float ChargeRange = Chihuahua->ChargeRange;
	const FVector Start = Chihuahua->GetActorLocation();
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = EnemyServiceSupport::SeesPlayer(*Chihuahua, Start);
	const UCharacterMovementComponent* Movement = Chihuahua->GetCharacterMovement();
	// A jump that is requested but not yet begun counts as airborne too, since bPressedJump is set
	// before the movement falls. Without a movement component only that flag decides.
	const bool bOnGround = !Chihuahua->bPressedJump && !(Movement && Movement->IsFalling());
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), Distance <= Chihuahua->MeleeDistance);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && Distance <= ChargeRange && bOnGround);
}

// Close and seen are independent here: within both distances both flags are 1, and the reader of
// the keys has to rank them.
void UBTTask_CheckShootLine::CheckMariachiShootLine(UBlackboardComponent* Blackboard, AActor* Target, AMariachi* Mariachi) const
{
	const FVector Start = Mariachi->GetActorLocation();
	const float Distance = FVector::Dist(Start, Target->GetActorLocation());
	const bool bSeen = EnemyServiceSupport::SeesPlayer(*Mariachi, Start);
	WriteFlag(*Blackboard, TEXT("BoolCloseToTarget"), Distance <= Mariachi->MeleeDistance);
	WriteFlag(*Blackboard, TEXT("BoolSeeingTarget"), bSeen && Distance <= Mariachi->DashRange);
}
