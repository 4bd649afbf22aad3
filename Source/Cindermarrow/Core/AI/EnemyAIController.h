#pragma once

#include "AIController.h"
#include "EnemyAIController.generated.h"

/** Runs an enemy's behaviour tree. */
UCLASS()
class CINDERMARROW_API AEnemyAIController : public AAIController
{
	GENERATED_BODY()
};
