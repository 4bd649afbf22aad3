#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateRollingSkullData.generated.h"

/** Behaviour-tree service: keeps the rolling skull's blackboard flags up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateRollingSkullData : public UBTService
{
	GENERATED_BODY()

protected:
	/** Writes "bIsOnAir" (nothing on the sight channel within 50 units below) and "bCloseToTarget" (within melee
	 *  distance). Leaves the interval unarmed, so after its first run it runs on every tree tick until its branch is
	 *  entered again. */
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
