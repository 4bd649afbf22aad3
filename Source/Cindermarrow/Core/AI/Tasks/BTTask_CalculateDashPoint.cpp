#include "Core/AI/Tasks/BTTask_CalculateDashPoint.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Characters/Mariachi.h"

namespace
{
	/** Farther than this from its target, the Mariachi may dash. */
	constexpr float MinDashDistance = 1000.f;
	/** Angle, in degrees, between the aim and the launch direction. */
	constexpr float DashAngle = 75.f;
	/** Length of the launch leg from the remembered position. */
	constexpr float DashLength = 800.f;
	/** Fraction of the launch distance at which the dash point lies along the aim. */
	constexpr float DashPointFraction = 0.46087563f;

	/** The vector scaled to unit length, or unchanged when it is too short to have a direction. */
	FVector NormalisedOrKept(const FVector& Vector)
	{
		return Vector.SizeSquared() > 1e-8f ? Vector.GetSafeNormal() : Vector;
	}
}

EBTNodeResult::Type UBTTask_CalculateDashPoint::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	AAIController* Controller = OwnerComp.GetAIOwner();
	ABasicEnemy* Enemy = Controller ? Cast<ABasicEnemy>(Controller->GetPawn()) : nullptr;
	if (!Blackboard || !Enemy || !Enemy->TrackingReference)
	{
		return EBTNodeResult::Failed;
	}
	const FVector Location = Enemy->GetActorLocation();
	if (FVector::Dist(Location, Enemy->TrackingReference->GetActorLocation()) <= MinDashDistance)
	{
		return EBTNodeResult::Failed;
	}
	AMariachi* Mariachi = Cast<AMariachi>(Enemy);
	if (!Mariachi)
	{
		return EBTNodeResult::Failed;
	}

	Mariachi->AimDirection = NormalisedOrKept(Mariachi->AimDirection);
	const FVector Launch = NormalisedOrKept(Mariachi->AimDirection.RotateAngleAxis(DashSide * DashAngle, FVector(0.f, 0.f, 1.f)));
	const FVector Leg = Mariachi->TargetLocation + Launch * DashLength - Location;
	if (UCapsuleComponent* Capsule = Mariachi->GetCapsuleComponent())
	{
		Capsule->SetPhysicsLinearVelocity(Leg);
		Capsule->SetWorldRotation(Leg.Rotation(), false, nullptr, ETeleportType::None);
	}
	const FVector DashPoint = Mariachi->TargetLocation + Mariachi->AimDirection * (DashPointFraction * Leg.Size());
	Blackboard->SetValueAsVector(TEXT("DashPoint"), DashPoint);
	DashSide = -DashSide;
	Mariachi->TargetLocation = DashPoint;
	FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	return EBTNodeResult::Succeeded;
}
