#pragma once

#include "AIController.h"
#include "EnemyAIController.generated.h"

/** The controller every enemy class names as its AI controller class: one is created for each life of an enemy and
 *  runs the enemy's behaviour tree, whose blackboard is the channel between the game's nodes and content's trees. */
UCLASS()
class CINDERMARROW_API AEnemyAIController : public AAIController
{
	GENERATED_BODY()
};
