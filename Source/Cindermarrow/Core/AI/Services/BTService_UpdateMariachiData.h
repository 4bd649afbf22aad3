#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateMariachiData.generated.h"

/** Behaviour-tree service: keeps the mariachi's movement and attack flags up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateMariachiData : public UBTService
{
	GENERATED_BODY()

protected:
	/** Writes "bCanMove" and "bCanAttack" from whether the target is closer than the dash range. Leaves the interval
	 *  unarmed, so after its first run it runs on every tree tick until its branch is entered again. */
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
