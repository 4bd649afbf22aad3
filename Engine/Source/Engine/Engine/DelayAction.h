#pragma once

// FDelayAction: waits a number of dilated seconds, then finishes and resumes its caller, either through a link on a
// callback target or through a native callback.

#include "CoreMinimal.h"
#include "Engine/LatentActionManager.h"
#include "LatentActions.h"
#include "UObject/WeakObjectPtr.h"

class ENGINE_API FDelayAction : public FPendingLatentAction
{
public:
	/** Resumes by calling LatentInfo's function on its callback target with its linkage. */
	FDelayAction(float Duration, const FLatentActionInfo& LatentInfo);
	/** Resumes by running the callback once. */
	FDelayAction(float Duration, TFunction<void()> InOnComplete);

	/** Counts the frame's dilated time down; finishes in the update where nothing is left. */
	void UpdateOperation(FLatentResponse& Response) override;

	/** Seconds still to wait. */
	float TimeRemaining = 0.f;
	/** Called on CallbackTarget when the wait is over, unless a native callback was given. */
	FName ExecutionFunction;
	/** Passed to ExecutionFunction. */
	int32 OutputLink = INDEX_NONE;
	FWeakObjectPtr CallbackTarget;

private:
	TFunction<void()> OnComplete;
};
