#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SkullFacePlayer.generated.h"

/** Behaviour-tree task: turns the rolling skull to face the player. */
UCLASS()
class CINDERMARROW_API UBTTask_SkullFacePlayer : public UBTTaskNode
{
	GENERATED_BODY()
};
