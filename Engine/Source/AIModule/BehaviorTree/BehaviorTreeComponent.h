#pragma once

// UBehaviorTreeComponent: runs one behaviour tree for its AI controller, ticking with it. Each tick:
//  1. the relevant services (and ticking decorators) update, in execution order;
//  2. at most one pending execution request is processed: aborts, the search for the next task, the net change of
//     relevant services and decorators, then ExecuteTask;
//  3. running tasks with bNotifyTick get TickTask, one started in step 2 included.
// A task that finishes asks for the next step, which runs at the next tick, so each instant task takes a frame; a
// finished root starts again at the next tick. Requests made meanwhile merge: the highest priority wins. The tree's
// nodes are the world's shared copy; all per-agent state is in this component's node memory.

#include "BrainComponent.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTreeComponent.generated.h"

class UBehaviorTree;
class UBehaviorTreeManager;
class UBTAuxiliaryNode;
class UBTCompositeNode;
class UBTDecorator;
class UBTNode;
class UBTTaskNode;
struct FBehaviorTreeTemplate;

UCLASS(ClassGroup = AI)
class AIMODULE_API UBehaviorTreeComponent : public UBrainComponent
{
	GENERATED_BODY()

public:
	UBehaviorTreeComponent();

	// Running
	/** Starts the tree; its first search runs at this component's next tick. A running tree stops first. False,
	 *  with nothing started, for a tree that cannot run or a blackboard that does not fit the tree's. */
	bool StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode = EBTExecutionMode::Looped);
	/** Stops at once: running tasks are aborted and relevant nodes cease to be relevant; later results are ignored.
	 *  Stopped from inside one of its own callbacks, the tree's memory is freed at the end of the frame. */
	void StopTree(EBTStopMode::Type StopMode = EBTStopMode::Safe);
	/** Stops and starts the current tree again. */
	void RestartTree();
	/** The asset running (or last run). */
	UBehaviorTree* GetCurrentTree() const { return TreeAsset; }
	UBehaviorTree* GetRootTree() const { return TreeAsset; }

	void StartLogic() override;
	void RestartLogic() override;
	void StopLogic(const FString& Reason) override;
	void Cleanup() override;
	bool IsRunning() const override { return bIsRunning; }

	// Nodes' view of the instance
	/** A node's memory in this instance (one instance: index 0); null when not running that tree. */
	uint8* GetNodeMemory(const UBTNode* Node, int32 InstanceIdx = 0) const;
	/** A task's latent finish (UBTTaskNode::FinishLatentTask); counts only for a task this component runs. */
	void OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult);
	/** An observing decorator's condition changed: aborts its running branch (Self) or restarts at its link while a
	 *  lower branch runs (LowerPriority), as its mode allows. Processed at the next tick. */
	void RequestExecution(const UBTDecorator* RequestedBy);
	/** Restarts the running branch a decorator guards (observers of value changes). */
	void RequestBranchRestart(const UBTDecorator* RequestedBy);
	/** Lets a composite choose again after its child link ended with a result (InProgress: started running). */
	void RequestExecution(const UBTCompositeNode* RequestedOn, int32 ChildIndex, EBTNodeResult::Type ContinueWithResult);
	/** True when the flow is inside the node's subtree, or inside the given child link of a composite (for a
	 *  decorator or a service, the link it sits on). After a task finishes, its branch counts until the next search. */
	bool IsExecutingBranch(const UBTNode* Node, int32 ChildIndex = -1) const;
	bool IsTaskRunning(const UBTTaskNode* TaskNode) const;
	EBTTaskStatus::Type GetTaskStatus(const UBTTaskNode* TaskNode) const;
	/** The running task the flow last started, or null. */
	const UBTTaskNode* GetActiveNode() const;
	/** True while the service or decorator is relevant. */
	bool IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode) const;
	/** True when a task with an execution index in [First, Last] is running. */
	bool HasRunningTaskInRange(uint16 First, uint16 Last) const;
	/** Aborts every running task with an execution index in [First, Last], deepest first. */
	void AbortTasksInRange(uint16 First, uint16 Last);
	/** Counts searches; composites use it to tell one search from the next. */
	uint32 GetSearchId() const { return SearchId; }
	/** True while a request waits for the next tick. */
	bool HasPendingExecution() const { return PendingRequest.Kind != ERequestKind::None; }

	// Overrides
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	/** Stops the tree and frees what the instance held. */
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	enum class ERequestKind : uint8
	{
		None,
		/** Search from the root. */
		Restart,
		/** The composite chooses after a child link ended (or started running). */
		Continue,
		/** The child link is aborted and fails. */
		AbortBranch,
		/** The flow enters the child link again, aborting what runs from there on. */
		EnterBranch
	};

	struct FExecutionRequest
	{
		ERequestKind Kind = ERequestKind::None;
		const UBTCompositeNode* Composite = nullptr;
		int32 ChildIndex = INDEX_NONE;
		EBTNodeResult::Type Result = EBTNodeResult::Succeeded;
		const UBTDecorator* RequestedBy = nullptr;
		/** An EnterBranch that restarts the branch it guards, rather than one of higher priority. */
		bool bRestartsRunningBranch = false;
		/** Where the search would start; lower wins when requests merge. */
		uint16 SearchStart = 0;
	};

	struct FRunningTask
	{
		UBTTaskNode* Task = nullptr;
		EBTTaskStatus::Type Status = EBTTaskStatus::Active;
	};

	/** Marks node code on the stack, so that a stop keeps the memory until the end of the frame. */
	struct FCallbackScope
	{
		explicit FCallbackScope(UBehaviorTreeComponent& InOwner) : Owner(InOwner) { ++Owner.CallbackDepth; }
		~FCallbackScope() { --Owner.CallbackDepth; }
		UBehaviorTreeComponent& Owner;
	};

	void ScheduleRequest(const FExecutionRequest& Request);
	/** False for a decorator's request that no longer holds (the decorator left, or its condition turned back). */
	bool IsRequestStillValid(const FExecutionRequest& Request) const;
	void ProcessPendingRequest();
	/** Runs the search from a composite; returns the task to execute, or null with bOutTreeFinished when the root
	 *  returned. */
	UBTTaskNode* Search(const UBTCompositeNode* Node, int32 PrevChild, EBTNodeResult::Type Result, int32 EnterChild, bool& bOutTreeFinished, EBTNodeResult::Type& OutTreeResult);
	/** Makes the relevant services and decorators those of the paths to the given tasks. */
	void UpdateActiveAuxNodes();
	void CollectAuxNodesForPath(const UBTTaskNode* Leaf);
	void ExecuteTask(UBTTaskNode* Task);
	/** Ends a task with a result and asks its parent to go on at the next tick. */
	void FinishTask(UBTTaskNode* Task, EBTNodeResult::Type Result);
	void AbortTask(UBTTaskNode* Task);
	void OnTreeFinished(EBTNodeResult::Type Result);
	int32 FindRunningTask(const UBTTaskNode* Task) const;
	/** Frees or defers the node memory. */
	void ReleaseInstanceMemory();

	/** The asset running. */
	UPROPERTY(Transient)
	UBehaviorTree* TreeAsset = nullptr;

	UBehaviorTreeManager* Manager = nullptr;
	const FBehaviorTreeTemplate* Template = nullptr;
	TArray<uint8> InstanceMemory;
	/** Running tasks by execution index: parallel main tasks, then the task the flow last started. */
	TArray<FRunningTask> RunningTasks;
	/** Relevant services and decorators by execution index. */
	TArray<UBTAuxiliaryNode*> ActiveAuxNodes;
	/** The tasks whose paths are active: those running, or the last one run until the next search. */
	TArray<UBTTaskNode*> PathLeaves;
	/** Scratch for UpdateActiveAuxNodes. */
	TArray<UBTAuxiliaryNode*> DesiredAuxNodes;
	FExecutionRequest PendingRequest;
	/** The task inside ExecuteTask, and the latent finish it made there. */
	UBTTaskNode* ExecutingTask = nullptr;
	EBTNodeResult::Type ExecutingTaskResult = EBTNodeResult::InProgress;
	bool bExecutingTaskFinished = false;
	EBTExecutionMode::Type ExecutionMode = EBTExecutionMode::Looped;
	uint32 SearchId = 0;
	/** Changes at every stop, so callers can tell that node code stopped the tree under them. */
	uint32 StopCount = 0;
	int32 CallbackDepth = 0;
	bool bIsRunning = false;
};
