#pragma once

// UBTTask_RunEQSQuery: runs an environment query for the controlled pawn (or the controller without one) and
// writes the chosen item to the key: its actor to an Object key, its location to a Vector key. A query that finds
// nothing, or an item the key cannot hold, fails the task and leaves the key as it was.

#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "BTTask_RunEQSQuery.generated.h"

class UEnvQuery;

UCLASS()
class AIMODULE_API UBTTask_RunEQSQuery : public UBTTask_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTTask_RunEQSQuery();

	/** The query to run. */
	UPROPERTY(EditAnywhere, Category = Node)
	UEnvQuery* QueryTemplate = nullptr;

	/** Which item is written. */
	UPROPERTY(EditAnywhere, Category = Node)
	TEnumAsByte<EEnvQueryRunMode::Type> RunMode = EEnvQueryRunMode::SingleResult;

	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
