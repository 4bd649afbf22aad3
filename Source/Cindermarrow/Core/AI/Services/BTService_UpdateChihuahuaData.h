#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateChihuahuaData.generated.h"

/** Behaviour-tree service: keeps the dog's blackboard flags up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateChihuahuaData : public UBTService
{
	GENERATED_BODY()

protected:
	/** Writes "bCanMove" (always), "bAttack" (never) and "bCloseToTarget" (within melee distance). Leaves the interval
	 *  unarmed, so after its first run it runs on every tree tick until its branch is entered again. */
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
