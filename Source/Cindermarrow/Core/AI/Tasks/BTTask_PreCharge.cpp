/*
 * Sets up a charge without moving the dog: it stores the end point on the blackboard, arms the hit
 * and draws which arms are out. A sweep of the dog's capsule along its facing finds the end point,
 * and the four arm methods pass the right box and pose component to SetArm. It has to run before
 * the charge that reads these values.
 */
#include "Core/AI/Tasks/BTTask_PreCharge.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "CollisionQueryParams.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Characters/Chihuahua.h"
#include "Core/Characters/MotionControllerPawn.h"
#include "Core/Characters/UserMotionController.h"
#include "Engine/World.h"

namespace
{
	const TCHAR* const ChargeEndKey = TEXT("ChargeEndPosition");
	/** How far past an obstacle a shortened charge ends. */
	constexpr float OvershootPastObstacle = 500.f;
	/** Arm settings of the draw, equally likely: right only twice, left only twice, both, neither. */
	constexpr int32 ArmDrawCount = 6;

	/** Switches one arm's box, its arm pose component and its visibility. */
	void SetArm(UBoxComponent* Arm, float& Pose, bool bOn)
	{
		// The pose is set even without a box, so the animation value follows the draw either way.
		Pose = bOn ? 1.f : 0.f;
		if (Arm)
		{
			Arm->SetCollisionProfileName(bOn ? TEXT("Enemy") : TEXT("NoCollision"));
			Arm->SetHiddenInGame(!bOn, true);
		}
	}
}

EBTNodeResult::Type UBTTask_PreCharge::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	AChihuahua* Dog = Controller ? Cast<AChihuahua>(Controller->GetPawn()) : nullptr;
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	const UWorld* World = Dog ? Dog->GetWorld() : nullptr;
	if (!Dog || !Blackboard || !World)
	{
		return EBTNodeResult::Failed;
	}

	// Where the charge ends: its full reach, or past an obstacle in the way. The player does not shorten it.
	const FVector Forward = Dog->GetActorForwardVector();
	const FVector Start = Dog->GetActorLocation() + Forward;
	const FVector End = Start + Forward * Dog->ChargeRange;
	// The full reach is written first and stands unless the sweep finds an obstacle below.
	Blackboard->SetValueAsVector(ChargeEndKey, End);
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Dog);
	FHitResult Hit;
	if (World->SweepSingleByChannel(Hit, Start, End, Dog->GetActorQuat(), ECC_GameTraceChannel11, Dog->GetCapsuleComponent()->GetCollisionShape(0.f), Params))
	{
		const AActor* Obstacle = Hit.GetActor();
		if (!Cast<AMotionControllerPawn>(Obstacle) && !Cast<AUserMotionController>(Obstacle))
		{
			// Hit.Location is the capsule's centre at contact, not the touched surface. A contact
			// 300 units ahead puts the end at 800.
			Blackboard->SetValueAsVector(ChargeEndKey, Hit.Location + Forward * OvershootPastObstacle);
		}
	}

	Dog->bChargeHitArmed = true;
	Dog->ArmsConfig.Z = 1.f;

	// The cast cuts the product down to 0 to 5; Min catches a random value of exactly 1, which
	// would give 6. Draws 0 and 1 mean right, 2 and 3 left, 4 both and 5 neither.
	const int32 Draw = FMath::Min(static_cast<int32>(FMath::FRand() * ArmDrawCount), ArmDrawCount - 1);
	const bool bRight = Draw <= 1 || Draw == 4;
	const bool bLeft = (Draw >= 2 && Draw <= 3) || Draw == 4;
	if (bRight)
	{
		RightArmCollisionOn(Dog);
	}
	else
	{
		// The arm not drawn is switched off explicitly, or it would keep its setting from the
		// previous charge.
		RightArmCollisionOff(Dog);
	}
	if (bLeft)
	{
		LeftArmCollisionOn(Dog);
	}
	else
	{
		LeftArmCollisionOff(Dog);
	}
	return EBTNodeResult::Succeeded;
}

void UBTTask_PreCharge::LeftArmCollisionOff(AChihuahua* Dog) const
{
	SetArm(Dog->LeftArmCollision, Dog->ArmsConfig.X, false);
}

void UBTTask_PreCharge::LeftArmCollisionOn(AChihuahua* Dog) const
{
	SetArm(Dog->LeftArmCollision, Dog->ArmsConfig.X, true);
}

void UBTTask_PreCharge::RightArmCollisionOff(AChihuahua* Dog) const
{
	SetArm(Dog->RightArmCollision, Dog->ArmsConfig.Y, false);
}

void UBTTask_PreCharge::RightArmCollisionOn(AChihuahua* Dog) const
{
	SetArm(Dog->RightArmCollision, Dog->ArmsConfig.Y, true);
}
