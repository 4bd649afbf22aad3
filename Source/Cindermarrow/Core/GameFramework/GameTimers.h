#pragma once

// One-shot timers of game code whose delay comes from content. The engine arms nothing for a delay of 0 or less, which
// would leave the target never called; these run it on the next tick instead.

#include "CoreMinimal.h"
#include "TimerManager.h"

#include <type_traits>

class UObject;

namespace GameTimers
{
	/** Calls the delegate once after Delay seconds of game time, or on the next tick when Delay is 0 or less, on the
	 *  timers of the context object's world; re-arming the handle replaces its timer. Nothing without a world. */
	CINDERMARROW_API void SetTimerOrNextTick(const UObject* WorldContextObject, FTimerHandle& InOutHandle, const FTimerDelegate& Delegate, float Delay);

	/** Calls the object's member function once after Delay seconds, or on the next tick when Delay is 0 or less; the
	 *  handle keeps the timer so that it can be cleared or replaced. */
	template <typename UserClass>
	void SetTimerOrNextTick(FTimerHandle& InOutHandle, UserClass* Object, std::type_identity_t<void (UserClass::*)()> Method, float Delay)
	{
		SetTimerOrNextTick(Object, InOutHandle, FTimerDelegate::CreateUObject(Object, Method), Delay);
	}

	/** As above with a handle nobody keeps: an independent call that nothing cancels, whatever else is armed. */
	template <typename UserClass>
	void SetTimerOrNextTick(UserClass* Object, std::type_identity_t<void (UserClass::*)()> Method, float Delay)
	{
		FTimerHandle Handle;
		SetTimerOrNextTick(Handle, Object, Method, Delay);
	}
}
