#pragma once

// Latent actions: operations that span frames, updated once a frame by the world's latent-action manager. An action
// reports through its response whether it is done and which continuations to trigger.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

/** What one update of a latent action asks of the manager. */
class ENGINE_API FLatentResponse
{
public:
	/** One continuation: a reflected function called by name with a link, or a native callback. */
	struct FExecutionInfo
	{
		FName ExecutionFunction;
		int32 LinkID = INDEX_NONE;
		FWeakObjectPtr CallbackTarget;
		/** Owned by the action, which outlives the trigger; null for a call by name. */
		const TFunction<void()>* Callback = nullptr;
	};

	explicit FLatentResponse(float InDeltaTime) : DeltaTime(InDeltaTime) {}

	/** Finishes the action when the condition holds; nothing is triggered. */
	FLatentResponse& DoneIf(bool bCondition)
	{
		if (bCondition)
		{
			bRemoveAction = true;
		}
		return *this;
	}
	/** Triggers the link on the target without finishing the action. */
	FLatentResponse& TriggerLink(FName InExecutionFunction, int32 InLinkID, FWeakObjectPtr InCallbackTarget);
	/** When the condition holds, finishes the action and triggers the link. */
	FLatentResponse& FinishAndTriggerIf(bool bCondition, FName InExecutionFunction, int32 InLinkID, FWeakObjectPtr InCallbackTarget);
	/** When the condition holds, finishes the action and runs the callback, which the action must own. */
	FLatentResponse& FinishAndCallIf(bool bCondition, const TFunction<void()>& InCallback);

	/** Dilated seconds since the previous update. */
	float ElapsedTime() const { return DeltaTime; }
	/** True once the action asked to finish. */
	bool IsDone() const { return bRemoveAction; }
	/** The continuations, in the order asked for. */
	const TArray<FExecutionInfo>& GetLinksToExecute() const { return LinksToExecute; }

private:
	TArray<FExecutionInfo> LinksToExecute;
	float DeltaTime = 0.f;
	bool bRemoveAction = false;
};

/** Base of every latent action; the manager owns and deletes it. */
class ENGINE_API FPendingLatentAction
{
public:
	FPendingLatentAction() = default;
	virtual ~FPendingLatentAction() = default;
	FPendingLatentAction(const FPendingLatentAction&) = delete;
	FPendingLatentAction& operator=(const FPendingLatentAction&) = delete;

	/** Runs once a frame in the latent-action phase; by default the action finishes at once. */
	virtual void UpdateOperation(FLatentResponse& Response) { Response.DoneIf(true); }
	/** The action's object became pending kill or was freed; the action is dropped right after. */
	virtual void NotifyObjectDestroyed() {}
	/** The action was removed before finishing (RemoveActionsForObject); it is dropped right after. */
	virtual void NotifyActionAborted() {}
};
