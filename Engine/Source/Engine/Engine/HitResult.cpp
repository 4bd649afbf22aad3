/*
 * Resets a hit result by assigning a fresh one, so the trace ends are copied out first and put
 * back on request.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	const FVector SavedStart = TraceStart;
	const FVector SavedEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedStart;
		TraceEnd = SavedEnd;
	}
}
