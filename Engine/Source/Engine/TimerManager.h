#pragma once

// FTimerManager: one world's timers. Time is the globally dilated world time the world feeds in at the start of
// each frame; due timers fire in the timer phase, earlier expiry first, then in arming order. Callbacks may arm,
// re-arm and clear any timer, their own included, and may destroy objects.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/TimerHandle.h"

#include <type_traits>
#include <vector>

DECLARE_DELEGATE(FTimerDelegate);
DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);

class ENGINE_API FTimerManager
{
public:
	FTimerManager();
	~FTimerManager();
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Clock, driven by the world
	/** Frame start: advances the clock by the world delta; timers armed after this count from the new time. */
	void BeginFrame(float DeltaTime);
	/** Timer phase: fires every timer whose expiry the clock has passed, and next-tick timers armed before it. */
	void FireTimers();
	/** BeginFrame and FireTimers in one, for use without a world. */
	void Tick(float DeltaTime);
	/** The clock: dilated seconds advanced so far. */
	double GetTime() const { return Clock; }

	// Arming
	/** Arms a call of a member function of a UObject (held weakly); re-arming the handle replaces its timer. */
	template <typename UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, std::type_identity_t<void (UserClass::*)()> InTimerMethod, float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
	}
	template <typename UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, std::type_identity_t<void (UserClass::*)() const> InTimerMethod, float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
	}
	/** Arms a delegate. Rate <= 0 arms nothing and clears whatever the handle held; so does an unbound delegate. */
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	/** Arms a reflected function bound by name. */
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynamicDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	/** Arms a function that has no object: it runs until cleared. */
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay = -1.f);

	/** Calls the member function in the first timer phase after this call (this frame's, if not yet run). */
	template <typename UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, std::type_identity_t<void (UserClass::*)()> InTimerMethod)
	{
		return InternalSetTimerForNextTick(FTimerDelegate::CreateUObject(InObj, InTimerMethod));
	}
	template <typename UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, std::type_identity_t<void (UserClass::*)() const> InTimerMethod)
	{
		return InternalSetTimerForNextTick(FTimerDelegate::CreateUObject(InObj, InTimerMethod));
	}
	/** Calls the delegate in the first timer phase after this call. */
	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate);
	/** Calls the function in the first timer phase after this call. */
	FTimerHandle SetTimerForNextTick(TFunction<void()>&& Callback);

	// Clearing
	/** Stops the handle's timer, if any, and invalidates the handle. */
	void ClearTimer(FTimerHandle& InHandle);
	/** Stops every timer whose delegate is bound to the object. */
	void ClearAllTimersForObject(const void* Object);
	/** Drops every timer (world teardown). */
	void Clear();

	// Pausing
	/** Freezes the timer's remaining time. */
	void PauseTimer(FTimerHandle InHandle);
	/** Resumes a paused timer with the time it had left. */
	void UnPauseTimer(FTimerHandle InHandle);

	// Queries; a timer whose object is pending kill counts as gone
	/** True while the handle names an armed timer, paused or not. */
	bool TimerExists(FTimerHandle InHandle) const;
	/** True while the handle names an armed timer that is not paused. */
	bool IsTimerActive(FTimerHandle InHandle) const;
	/** True while the handle names a paused timer. */
	bool IsTimerPaused(FTimerHandle InHandle) const;
	/** True for a timer armed since the last timer phase began: no timer phase has considered it yet. */
	bool IsTimerPending(FTimerHandle InHandle) const;
	/** The timer's rate, or -1 when there is none. */
	float GetTimerRate(FTimerHandle InHandle) const;
	/** Seconds into the current period, or -1 when there is none. */
	float GetTimerElapsed(FTimerHandle InHandle) const;
	/** Seconds until the timer next fires, or -1 when there is none. */
	float GetTimerRemaining(FTimerHandle InHandle) const;

	/** Timers armed and not yet finished or cleared. */
	int32 GetNumTimers() const { return NumLiveTimers; }

private:
	enum class ETimerStatus : uint8
	{
		Free,
		Active,
		Paused,
		/** A looping timer inside its own callback; it is scheduled again when the callback returns. */
		Executing,
		/** Finished or cleared inside its own callback; the slot is freed when the callback returns. */
		Done
	};

	struct FTimerData
	{
		FTimerDelegate Delegate;
		double ExpireTime = 0.0;
		/** Length of the period that ends at ExpireTime. */
		double PeriodLength = 0.0;
		/** Time left when paused. */
		double PausedRemaining = 0.0;
		float Rate = 0.f;
		bool bLoop = false;
		bool bNextTick = false;
		ETimerStatus Status = ETimerStatus::Free;
		/** Unique per arming; part of the handle, so old handles never name a reused slot. */
		uint32 Serial = 0;
		/** Arming order, for equal expiries. */
		uint64 Sequence = 0;
		/** The schedule entry that is current for this timer; 0 when none is. */
		uint64 Ticket = 0;
		/** The timer phase count when armed: no phase up to it may fire a next-tick timer. */
		uint64 ArmedInPass = 0;
	};

	struct FScheduleEntry
	{
		double ExpireTime = 0.0;
		uint64 Sequence = 0;
		uint64 Ticket = 0;
		int32 Slot = INDEX_NONE;
	};

	void InternalSetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay);
	FTimerHandle InternalSetTimerForNextTick(const FTimerDelegate& InDelegate);
	/** Takes a free slot and fills in the common fields; returns its index. */
	int32 AllocateTimer(const FTimerDelegate& InDelegate);
	FTimerHandle MakeHandle(int32 Slot) const;
	/** The slot of a live timer (active, paused or executing), or INDEX_NONE. */
	int32 FindSlot(FTimerHandle InHandle) const;
	/** As FindSlot, but a timer whose object is gone counts as none. */
	const FTimerData* FindLiveTimer(FTimerHandle InHandle) const;
	/** Stops the timer in the slot; a slot inside its own callback is freed when the callback returns. */
	void RemoveTimer(int32 Slot);
	void FreeSlot(int32 Slot);
	void Schedule(int32 Slot);
	void Unschedule(FTimerData& Timer);
	/** Rebuilds the schedule without stale entries once they dominate it. */
	void CompactScheduleIfStale();
	static bool EntryLess(const FScheduleEntry& A, const FScheduleEntry& B);
	/** std::push_heap order: the earliest entry at the front. */
	static bool HeapOrder(const FScheduleEntry& A, const FScheduleEntry& B) { return EntryLess(B, A); }

	/** Timer storage; each timer keeps its address, so a callback can arm timers while its own delegate runs. */
	TArray<TUniquePtr<FTimerData>> Slots;
	TArray<int32> FreeSlots;
	/** Binary heap of schedule entries; entries whose ticket no longer matches their timer are stale. */
	std::vector<FScheduleEntry> ScheduleHeap;
	/** Entries reached in the current phase that may not fire in it; put back when it ends. */
	std::vector<FScheduleEntry> Deferred;
	int32 NumStaleEntries = 0;
	int32 NumLiveTimers = 0;

	double Clock = 0.0;
	uint32 NextSerial = 1;
	uint64 NextSequence = 1;
	uint64 NextTicket = 1;
	/** Timer phases begun so far. */
	uint64 FirePass = 0;
	bool bFiring = false;
};
