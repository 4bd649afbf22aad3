#pragma once

#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_Wait.generated.h"

/** What a Wait task keeps per tree instance. */
struct AIMODULE_API FBTWaitTaskMemory
{
	/** Seconds left. */
	float RemainingWaitTime = 0.f;
};

/** Waits WaitTime seconds, plus or minus RandomDeviation (drawn from the world's generator), then succeeds. */
UCLASS()
class AIMODULE_API UBTTask_Wait : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_Wait();

	/** Seconds to wait. */
	UPROPERTY(EditAnywhere, Category = Wait)
	float WaitTime = 5.f;

	/** The wait varies by up to this many seconds either way. */
	UPROPERTY(EditAnywhere, Category = Wait)
	float RandomDeviation = 0.f;

	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	uint16 GetInstanceMemorySize() const override { return sizeof(FBTWaitTaskMemory); }

protected:
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
