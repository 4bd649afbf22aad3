/*
 * Counts a wait down by each update's elapsed time, then finishes and resumes through whatever its
 * constructor stored.
 */
#include "Engine/DelayAction.h"

FDelayAction::FDelayAction(float Duration, const FLatentActionInfo& LatentInfo)
	: TimeRemaining(Duration)
	, ExecutionFunction(LatentInfo.ExecutionFunction)
	, OutputLink(LatentInfo.Linkage)
	, CallbackTarget(LatentInfo.CallbackTarget)
{
}

FDelayAction::FDelayAction(float Duration, TFunction<void()> InOnComplete)
	: TimeRemaining(Duration)
	, OnComplete(std::move(InOnComplete))
{
}

void FDelayAction::UpdateOperation(FLatentResponse& Response)
{
	TimeRemaining -= Response.ElapsedTime();
	// Tested after the subtraction, so a zero or negative duration finishes in the first update.
	const bool bDone = TimeRemaining <= 0.f;
	if (OnComplete)
	{
		Response.FinishAndCallIf(bDone, OnComplete);
	}
	else
	{
		Response.FinishAndTriggerIf(bDone, ExecutionFunction, OutputLink, CallbackTarget);
	}
}
