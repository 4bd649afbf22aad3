#pragma once

#include "BehaviorTree/BTService.h"
#include "BTService_UpdateMexicanData.generated.h"

/** Behaviour-tree service: keeps the skull thrower's blackboard flags up to date. */
UCLASS()
class CINDERMARROW_API UBTService_UpdateMexicanData : public UBTService
{
	GENERATED_BODY()

protected:
	/** Writes its type, whether a melee blow reaches, and whether it moves or attacks from the throwing or melee range.
	 *  Leaves the interval unarmed, so after its first run it runs on every tree tick until its branch is entered again. */
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
