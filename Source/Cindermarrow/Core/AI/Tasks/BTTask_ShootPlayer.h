#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_ShootPlayer.generated.h"

/** Behaviour-tree task: makes the enemy shoot at the player. */
UCLASS()
class CINDERMARROW_API UBTTask_ShootPlayer : public UBTTaskNode
{
	GENERATED_BODY()
};
