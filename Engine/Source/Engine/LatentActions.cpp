/*
 * Builds up one update's answer to the manager: each call may mark the action finished, queue a
 * continuation or both, then returns the response for chaining.
 */
#include "LatentActions.h"

FLatentResponse& FLatentResponse::TriggerLink(FName InExecutionFunction, int32 InLinkID, FWeakObjectPtr InCallbackTarget)
{
	LinksToExecute.Add(FExecutionInfo{ InExecutionFunction, InLinkID, InCallbackTarget, nullptr });
	return *this;
}

FLatentResponse& FLatentResponse::FinishAndTriggerIf(bool bCondition, FName InExecutionFunction, int32 InLinkID, FWeakObjectPtr InCallbackTarget)
{
	if (bCondition)
	{
		bRemoveAction = true;
		TriggerLink(InExecutionFunction, InLinkID, InCallbackTarget);
	}
	return *this;
}

FLatentResponse& FLatentResponse::FinishAndCallIf(bool bCondition, const TFunction<void()>& InCallback)
{
	if (bCondition)
	{
		bRemoveAction = true;
		if (InCallback)
		{
			// Only the callback's address is queued, so a temporary passed here would dangle
			// before the link is run.
			LinksToExecute.Add(FExecutionInfo{ NAME_None, INDEX_NONE, FWeakObjectPtr(), &InCallback });
		}
	}
	return *this;
}
