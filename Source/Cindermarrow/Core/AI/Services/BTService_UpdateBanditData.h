#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateBanditData.generated.h"

/** Behaviour-tree service: keeps the bandit's movement and attack flags up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateBanditData : public UBTService
{
	GENERATED_BODY()

protected:
	/** Writes "bCanMove" (not both in shooting range and seeing the player) and "bCanAttack" (in shooting range,
	 *  measured from the muzzle). Leaves the interval unarmed, so after its first run it runs on every tree tick until its
	 *  branch is entered again. */
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
