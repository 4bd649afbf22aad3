#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_SelectNextChihuahuaAttack.generated.h"

/** Behaviour-tree task: chooses the dog's next attack. */
UCLASS()
class CINDERMARROW_API UBTTask_SelectNextChihuahuaAttack : public UBTTaskNode
{
	GENERATED_BODY()
};
