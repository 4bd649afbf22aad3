#pragma once

// UBTTaskNode: a leaf that does the work. ExecuteTask starts it and returns its result, or InProgress for a task
// that finishes later through FinishLatentTask (a finish made inside ExecuteTask is the result, whatever it returns).
// While in progress, a task with bNotifyTick gets TickTask on every tree tick. An abort calls AbortTask.

#include "BehaviorTree/BTNode.h"
#include "BTTaskNode.generated.h"

class UBTService;

UCLASS(Abstract)
class AIMODULE_API UBTTaskNode : public UBTNode
{
	GENERATED_BODY()

	friend class UBehaviorTreeComponent;

public:
	UBTTaskNode() = default;

	/** When a search selects this task while it runs, the search is dropped instead of restarting the task (for this,
	 *  a request that would abort the task searches first and aborts after). */
	UPROPERTY(EditAnywhere, Category = Task)
	bool bIgnoreRestartSelf = false;

	/** Services that run while the task is on the active path (built by the tree's owner; shared, not reflected). */
	TArray<UBTService*> Services;

	/** Starts the task: Succeeded, Failed or Aborted end it; InProgress keeps it running. */
	virtual EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) { return EBTNodeResult::Succeeded; }
	/** Stops a running task; the task ends as aborted whatever this returns. */
	virtual EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) { return EBTNodeResult::Aborted; }
	/** Ends the task when it is the one running for OwnerComp; ignored otherwise. */
	void FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const;

	/** Appends a service (tree building only). */
	void AddService(UBTService* Service);

protected:
	/** Every tree tick while in progress, when bNotifyTick is set. */
	virtual void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) {}
	/** The task ended, with its result (Aborted for aborts). */
	virtual void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) {}

	/** Whether TickTask runs while the task is in progress. */
	bool bNotifyTick = false;
};
