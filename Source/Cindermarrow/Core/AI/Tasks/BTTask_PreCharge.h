#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_PreCharge.generated.h"

class AChihuahua;

/** Behaviour-tree task: prepares the dog's charge: where it ends, the charge armed, and which arms hit. */
UCLASS()
class CINDERMARROW_API UBTTask_PreCharge : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_PreCharge() = default;

	/** Writes "ChargeEndPosition" (shortened by an obstacle that is not the player), arms the charge and switches
	 *  the arms by a draw; fails without a dog or a blackboard. */
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;

private:
	void LeftArmCollisionOff(AChihuahua* Dog) const;
	void LeftArmCollisionOn(AChihuahua* Dog) const;
	void RightArmCollisionOff(AChihuahua* Dog) const;
	void RightArmCollisionOn(AChihuahua* Dog) const;
};
