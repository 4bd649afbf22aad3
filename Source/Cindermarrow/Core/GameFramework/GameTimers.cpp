/*
 * Arms one-shot timers that also fire when the delay is not positive.
 */
#include "Core/GameFramework/GameTimers.h"

#include "Engine/World.h"
#include "UObject/Object.h"

void GameTimers::SetTimerOrNextTick(const UObject* WorldContextObject, FTimerHandle& InOutHandle, const FTimerDelegate& Delegate, float Delay)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	if (Delay > 0.f)
	{
		Timers.SetTimer(InOutHandle, Delegate, Delay, false);
		return;
	}
	// The next-tick call returns a new handle, so a timer still armed on the old one would fire as
	// well.
	Timers.ClearTimer(InOutHandle);
	InOutHandle = Timers.SetTimerForNextTick(Delegate);
}
