#pragma once

// UBTComposite_SimpleParallel: runs a main task (child 0) and, while it is in progress, a background branch
// (child 1) that starts again whenever it ends. When the main task ends the parallel ends with its result:
// at once, aborting the background (AbortBackground), or once the running background branch has ended
// (WaitForBackground).

#include "BehaviorTree/BTCompositeNode.h"
#include "BTComposite_SimpleParallel.generated.h"

/** How a parallel ends after its main task. */
UENUM()
namespace EBTParallelMode
{
	enum Type : uint8
	{
		AbortBackground,
		WaitForBackground
	};
}

/** What a parallel keeps per tree instance. */
struct AIMODULE_API FBTParallelMemory : public FBTCompositeMemory
{
	/** The search that last entered the background, so that one search enters it at most once. */
	uint32 LastBackgroundSearchId = 0;
	uint8 MainTaskResult = 0;
	bool bMainTaskFinished = false;
};

UCLASS()
class AIMODULE_API UBTComposite_SimpleParallel : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_SimpleParallel();

	/** What the end of the main task does to the background branch. */
	UPROPERTY(EditAnywhere, Category = Parallel)
	TEnumAsByte<EBTParallelMode::Type> FinishMode = EBTParallelMode::AbortBackground;

	int32 GetNextChildHandler(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 PrevChild, EBTNodeResult::Type& InOutResult) const override;
	/** A main task that keeps running starts the background at the next tick. */
	void NotifyChildExecution(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32 ChildIndex, EBTNodeResult::Type NodeResult) const override;
	/** The two children run side by side; neither is of lower priority. */
	bool CanAbortLowerPriority() const override { return false; }

	uint16 GetInstanceMemorySize() const override { return sizeof(FBTParallelMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit::Type InitType) const override;

	/** The child link of the main task and of the background branch. */
	static constexpr int32 MainTaskIndex = 0;
	static constexpr int32 BackgroundIndex = 1;

private:
	/** The background branch, unless this search entered it already. */
	int32 EnterBackground(UBehaviorTreeComponent& OwnerComp, FBTParallelMemory& Memory) const;
};
