/*
 * Runs delegates at set times on a clock of its own: BeginFrame advances the clock, FireTimers
 * runs what is due, and Tick does both. Timers live in reusable slots, and a handle pairs a slot
 * with the serial of its timer, so a handle to an earlier timer no longer matches. The schedule is
 * a heap of entries matched to timers by ticket. Clearing or pausing a timer only zeroes its
 * ticket; the stale entry is dropped when it surfaces or when the heap is compacted. Callbacks may
 * arm, clear and pause timers, and the status of each slot keeps that consistent.
 */
#include "TimerManager.h"

#include "Logging/LogMacros.h"

#include <algorithm>
#include <cmath>
#include <limits>

DEFINE_LOG_CATEGORY_STATIC(LogTimerManager, Log, All);

namespace
{
	/** Stale schedule entries tolerated before the schedule is rebuilt without them. */
	constexpr int32 MinStaleEntriesToCompact = 64;
	// The low 32 bits of a handle hold the slot, the high 32 the serial.
	constexpr uint64 SlotMask = 0xffffffffull;
}

FTimerManager::FTimerManager()
{
	ScheduleHeap.reserve(64);
	Deferred.reserve(16);
}

FTimerManager::~FTimerManager() = default;

// ---------------------------------------------------------------------------------------------------------------------
// Clock

void FTimerManager::BeginFrame(float DeltaTime)
{
	// Written as a negation so that NaN is refused along with negative steps; a NaN clock would
	// make every later comparison false.
	if (!(DeltaTime >= 0.f))
	{
		UE_LOG(LogTimerManager, Warning, "Ignoring a timer clock step of %f seconds", DeltaTime);
		return;
	}
	Clock += DeltaTime;
}

void FTimerManager::FireTimers()
{
	// A nested pass would work on the same Deferred list and clear bFiring while the outer pass
	// still relies on it.
	if (bFiring)
	{
		UE_LOG(LogTimerManager, Warning, "FireTimers called from a timer callback; ignored");
		return;
	}
	// Counted before any callback runs, so timers armed by callbacks carry this pass's number and
	// a next-tick timer among them waits for the following pass.
	++FirePass;
	bFiring = true;

	while (!ScheduleHeap.empty() && ScheduleHeap.front().ExpireTime <= Clock)
	{
		std::pop_heap(ScheduleHeap.begin(), ScheduleHeap.end(), HeapOrder);
		const FScheduleEntry Entry = ScheduleHeap.back();
		ScheduleHeap.pop_back();

		// The timer object keeps its address for the whole iteration: slots are never freed while bFiring holds
		// them, and their storage is individually allocated.
		FTimerData& Timer = *Slots[Entry.Slot];
		// The timer was cleared or paused, or its slot reused, since this entry was pushed.
		if (Timer.Ticket != Entry.Ticket)
		{
			--NumStaleEntries;
			continue;
		}
		// Strictly past expiry fires; exactly at the clock only a next-tick timer armed before this phase does.
		const bool bDue = Entry.ExpireTime < Clock || (Timer.bNextTick && Timer.ArmedInPass < FirePass);
		if (!bDue)
		{
			// Set aside rather than pushed back at once, or the loop would pop the same entry
			// forever.
			Deferred.push_back(Entry);
			continue;
		}
		// The entry has left the heap. A ticket kept here would make Unschedule count a stale
		// entry that does not exist, and would fail the check in Schedule.
		Timer.Ticket = 0;
		if (!Timer.Delegate.IsBound())
		{
			FreeSlot(Entry.Slot);
			continue;
		}

		if (Timer.bLoop)
		{
			// The next period starts at this expiry, not at the clock, so a long frame catches up period by period.
			double Next = Timer.ExpireTime + static_cast<double>(Timer.Rate);
			// A rate too small to change a large expiry time would leave it in place; the next
			// larger double makes each expiry later than the last.
			if (!(Next > Timer.ExpireTime))
			{
				Next = std::nextafter(Timer.ExpireTime, std::numeric_limits<double>::infinity());
			}
			Timer.ExpireTime = Next;
			Timer.PeriodLength = Timer.Rate;
			// Executing still counts as live, so a loop's callback can clear or pause its own
			// timer by handle.
			Timer.Status = ETimerStatus::Executing;
		}
		else
		{
			// A one-shot is over before its callback runs, so its handle no longer finds it there.
			// The slot is not free yet, so a timer armed by the callback cannot overwrite the
			// running delegate.
			Timer.Status = ETimerStatus::Done;
			--NumLiveTimers;
		}

		Timer.Delegate.Execute();

		// The callback may have changed the status. Still Executing means the loop goes on, and
		// Done means a one-shot or a cleared loop; a loop that was paused, or paused and resumed,
		// is already in order and is left alone.
		if (Timer.Status == ETimerStatus::Executing)
		{
			Timer.Status = ETimerStatus::Active;
			Schedule(Entry.Slot);
		}
		else if (Timer.Status == ETimerStatus::Done)
		{
			FreeSlot(Entry.Slot);
		}
	}

	// Some of these may have gone stale during the callbacks; their tickets will show it when they
	// surface again.
	for (const FScheduleEntry& Entry : Deferred)
	{
		ScheduleHeap.push_back(Entry);
		std::push_heap(ScheduleHeap.begin(), ScheduleHeap.end(), HeapOrder);
	}
	Deferred.clear();
	bFiring = false;
	CompactScheduleIfStale();
}

void FTimerManager::Tick(float DeltaTime)
{
	BeginFrame(DeltaTime);
	FireTimers();
}

// ---------------------------------------------------------------------------------------------------------------------
// Arming

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	InternalSetTimer(InOutHandle, InDelegate, InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynamicDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	FTimerDelegate Delegate;
	if (InDynamicDelegate.IsBound())
	{
		// Binds by object and function name, so ClearAllTimersForObject can match this timer by
		// its object.
		Delegate.BindUFunction(InDynamicDelegate.GetUObject(), InDynamicDelegate.GetFunctionName());
	}
	InternalSetTimer(InOutHandle, Delegate, InRate, InbLoop, InFirstDelay);
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, TFunction<void()>&& Callback, float InRate, bool InbLoop, float InFirstDelay)
{
	FTimerDelegate Delegate;
	// An empty function leaves the delegate unbound, which InternalSetTimer takes as a request to
	// clear only.
	if (Callback)
	{
		Delegate.BindLambda(std::move(Callback));
	}
	InternalSetTimer(InOutHandle, Delegate, InRate, InbLoop, InFirstDelay);
}

FTimerHandle FTimerManager::SetTimerForNextTick(const FTimerDelegate& InDelegate)
{
	return InternalSetTimerForNextTick(InDelegate);
}

FTimerHandle FTimerManager::SetTimerForNextTick(TFunction<void()>&& Callback)
{
	FTimerDelegate Delegate;
	if (Callback)
	{
		Delegate.BindLambda(std::move(Callback));
	}
	return InternalSetTimerForNextTick(Delegate);
}

// Replaces whatever timer the handle refers to. The old one is removed before the new arguments
// are checked, so a rate of 0 or an unbound delegate amounts to ClearTimer.
void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	const int32 Existing = FindSlot(InOutHandle);
	if (Existing != INDEX_NONE)
	{
		RemoveTimer(Existing);
	}
	InOutHandle.Invalidate();

	// NaN rates count as "not positive" too: they would never fire and would break the schedule's order.
	if (!(InRate > 0.f) || !InDelegate.IsBound())
	{
		return;
	}

	const int32 Slot = AllocateTimer(InDelegate);
	FTimerData& Timer = *Slots[Slot];
	// A first delay of 0 is kept and expires at the current clock, so the timer fires once the
	// clock has moved on; a negative one means a full period.
	const double Delay = InFirstDelay >= 0.f ? static_cast<double>(InFirstDelay) : static_cast<double>(InRate);
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	Timer.ExpireTime = Clock + Delay;
	Timer.PeriodLength = Delay;
	Schedule(Slot);
	InOutHandle = MakeHandle(Slot);
}

FTimerHandle FTimerManager::InternalSetTimerForNextTick(const FTimerDelegate& InDelegate)
{
	if (!InDelegate.IsBound())
	{
		return FTimerHandle();
	}
	const int32 Slot = AllocateTimer(InDelegate);
	FTimerData& Timer = *Slots[Slot];
	Timer.bNextTick = true;
	// Already expired by the clock, so the next pass runs it even if that frame's step is 0.
	Timer.ExpireTime = Clock;
	Schedule(Slot);
	return MakeHandle(Slot);
}

// Takes a free slot or adds one and resets all that the last timer left there. The caller fills in
// rate and expiry before calling Schedule, which copies the expiry into the heap.
int32 FTimerManager::AllocateTimer(const FTimerDelegate& InDelegate)
{
	int32 Slot;
	if (FreeSlots.Num() > 0)
	{
		Slot = FreeSlots.Pop();
	}
	else
	{
		Slot = Slots.Add(MakeUnique<FTimerData>());
	}
	FTimerData& Timer = *Slots[Slot];
	check(Timer.Status == ETimerStatus::Free);
	Timer.Delegate = InDelegate;
	Timer.ExpireTime = Clock;
	Timer.PeriodLength = 0.0;
	Timer.PausedRemaining = 0.0;
	Timer.Rate = 0.f;
	Timer.bLoop = false;
	Timer.bNextTick = false;
	Timer.Status = ETimerStatus::Active;
	Timer.Serial = NextSerial++;
	// Skips 0 on wraparound, since serial 0 in slot 0 would pack into a handle of 0.
	if (NextSerial == 0)
	{
		NextSerial = 1;
	}
	Timer.Sequence = NextSequence++;
	Timer.Ticket = 0;
	Timer.ArmedInPass = FirePass;
	++NumLiveTimers;
	return Slot;
}

// Serial 5 in slot 3 gives 0x0000000500000003; FindSlot takes it apart again.
FTimerHandle FTimerManager::MakeHandle(int32 Slot) const
{
	return FTimerHandle((static_cast<uint64>(Slots[Slot]->Serial) << 32) | static_cast<uint64>(static_cast<uint32>(Slot)));
}

// ---------------------------------------------------------------------------------------------------------------------
// Clearing

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	const int32 Slot = FindSlot(InHandle);
	if (Slot != INDEX_NONE)
	{
		RemoveTimer(Slot);
	}
	InHandle.Invalidate();
}

// Walks every slot, so its cost grows with the slots ever allocated, not with the object's own
// timers.
void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (!Object)
	{
		return;
	}
	for (int32 Slot = 0; Slot < Slots.Num(); ++Slot)
	{
		const FTimerData& Timer = *Slots[Slot];
		const bool bLive = Timer.Status == ETimerStatus::Active || Timer.Status == ETimerStatus::Paused || Timer.Status == ETimerStatus::Executing;
		if (bLive && Timer.Delegate.IsBoundToObject(Object))
		{
			RemoveTimer(Slot);
		}
	}
}

void FTimerManager::Clear()
{
	for (int32 Slot = 0; Slot < Slots.Num(); ++Slot)
	{
		RemoveTimer(Slot);
	}
	ScheduleHeap.clear();
	Deferred.clear();
	NumStaleEntries = 0;
	// During a pass FireTimers still holds a reference into a slot, so the storage stays.
	// Otherwise it goes, but NextSerial runs on, which keeps earlier handles from matching the
	// timers that take these slots next.
	if (!bFiring)
	{
		Slots.Empty();
		FreeSlots.Empty();
	}
}

void FTimerManager::RemoveTimer(int32 Slot)
{
	FTimerData& Timer = *Slots[Slot];
	switch (Timer.Status)
	{
	case ETimerStatus::Active:
	case ETimerStatus::Paused:
		FreeSlot(Slot);
		break;
	case ETimerStatus::Executing:
		// Its delegate is running: the slot is freed once the callback returns.
		Timer.Status = ETimerStatus::Done;
		--NumLiveTimers;
		break;
	// Nothing to do: a Done timer has left the live count and FireTimers will free it. This also
	// lets Clear call in for every slot.
	case ETimerStatus::Free:
	case ETimerStatus::Done:
		break;
	}
}

void FTimerManager::FreeSlot(int32 Slot)
{
	FTimerData& Timer = *Slots[Slot];
	check(Timer.Status != ETimerStatus::Free);
	// A Done timer was taken off the live count when it became Done, so it must not be counted
	// twice.
	if (Timer.Status == ETimerStatus::Active || Timer.Status == ETimerStatus::Paused || Timer.Status == ETimerStatus::Executing)
	{
		--NumLiveTimers;
	}
	Unschedule(Timer);
	Timer.Delegate.Unbind();
	Timer.Status = ETimerStatus::Free;
	FreeSlots.Add(Slot);
}

// ---------------------------------------------------------------------------------------------------------------------
// Pausing

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	const int32 Slot = FindSlot(InHandle);
	if (Slot == INDEX_NONE)
	{
		return;
	}
	FTimerData& Timer = *Slots[Slot];
	if (Timer.Status == ETimerStatus::Paused)
	{
		return;
	}
	Unschedule(Timer);
	Timer.PausedRemaining = Timer.ExpireTime - Clock;
	Timer.Status = ETimerStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	const int32 Slot = FindSlot(InHandle);
	if (Slot == INDEX_NONE || Slots[Slot]->Status != ETimerStatus::Paused)
	{
		return;
	}
	FTimerData& Timer = *Slots[Slot];
	Timer.ExpireTime = Clock + Timer.PausedRemaining;
	// Counts as armed anew, so a next-tick timer resumed in a callback waits for the next pass.
	// Its sequence stays, and with it its place among timers with equal expiry.
	Timer.ArmedInPass = FirePass;
	Timer.Status = ETimerStatus::Active;
	Schedule(Slot);
}

// ---------------------------------------------------------------------------------------------------------------------
// Queries

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindLiveTimer(InHandle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindLiveTimer(InHandle);
	// Also true for a loop whose callback is running.
	return Timer && Timer->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindLiveTimer(InHandle);
	return Timer && Timer->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindLiveTimer(InHandle);
	// True only until the next pass begins after the timer was armed or resumed.
	return Timer && Timer->Status == ETimerStatus::Active && Timer->ArmedInPass == FirePass;
}

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindLiveTimer(InHandle);
	// A next-tick timer has a rate of 0, so -1 marks a missing one.
	return Timer ? Timer->Rate : -1.f;
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindLiveTimer(InHandle);
	if (!Timer)
	{
		return -1.f;
	}
	// A period of 2 with 1.5 left gives 0.5 elapsed. In a loop's own callback the expiry has
	// already moved on, so this describes the next period.
	const double Remaining = Timer->Status == ETimerStatus::Paused ? Timer->PausedRemaining : Timer->ExpireTime - Clock;
	return static_cast<float>(Timer->PeriodLength - Remaining);
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindLiveTimer(InHandle);
	if (!Timer)
	{
		return -1.f;
	}
	const double Remaining = Timer->Status == ETimerStatus::Paused ? Timer->PausedRemaining : Timer->ExpireTime - Clock;
	return static_cast<float>(Remaining);
}

int32 FTimerManager::FindSlot(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return INDEX_NONE;
	}
	const uint64 Slot = InHandle.Handle & SlotMask;
	const uint32 Serial = static_cast<uint32>(InHandle.Handle >> 32);
	if (Slot >= static_cast<uint64>(Slots.Num()))
	{
		return INDEX_NONE;
	}
	const FTimerData& Timer = *Slots[static_cast<int32>(Slot)];
	const bool bLive = Timer.Status == ETimerStatus::Active || Timer.Status == ETimerStatus::Paused || Timer.Status == ETimerStatus::Executing;
	// The serial tells the present timer from earlier ones in the same slot.
	return bLive && Timer.Serial == Serial ? static_cast<int32>(Slot) : INDEX_NONE;
}

const FTimerManager::FTimerData* FTimerManager::FindLiveTimer(FTimerHandle InHandle) const
{
	const int32 Slot = FindSlot(InHandle);
	if (Slot == INDEX_NONE)
	{
		return nullptr;
	}
	const FTimerData* Timer = Slots[Slot].get();
	// A timer whose delegate has lost its binding counts as missing, though its slot stays taken
	// until FireTimers reaches its entry.
	return Timer->Delegate.IsBound() ? Timer : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------------
// Schedule

void FTimerManager::Schedule(int32 Slot)
{
	FTimerData& Timer = *Slots[Slot];
	check(Timer.Ticket == 0);
	Timer.Ticket = NextTicket++;
	ScheduleHeap.push_back(FScheduleEntry{ Timer.ExpireTime, Timer.Sequence, Timer.Ticket, Slot });
	std::push_heap(ScheduleHeap.begin(), ScheduleHeap.end(), HeapOrder);
}

// Leaves the entry in the heap, where finding it would take a search, and only counts it as stale.
void FTimerManager::Unschedule(FTimerData& Timer)
{
	if (Timer.Ticket != 0)
	{
		Timer.Ticket = 0;
		++NumStaleEntries;
	}
}

void FTimerManager::CompactScheduleIfStale()
{
	// Rebuilds only with at least 64 stale entries that make up more than half the heap: 64 of 127
	// qualify, 64 of 128 do not. During a pass some entries sit in Deferred, so the count would
	// not match the heap.
	if (bFiring || NumStaleEntries < MinStaleEntriesToCompact || NumStaleEntries * 2 <= static_cast<int32>(ScheduleHeap.size()))
	{
		return;
	}
	std::erase_if(ScheduleHeap, [this](const FScheduleEntry& Entry) { return Slots[Entry.Slot]->Ticket != Entry.Ticket; });
	std::make_heap(ScheduleHeap.begin(), ScheduleHeap.end(), HeapOrder);
	NumStaleEntries = 0;
}

// Orders by expiry, then by the order of arming, so timers due at the same time fire in the order
// they were set. The ticket separates a timer's current entry from its stale ones.
bool FTimerManager::EntryLess(const FScheduleEntry& A, const FScheduleEntry& B)
{
	if (A.ExpireTime != B.ExpireTime)
	{
		return A.ExpireTime < B.ExpireTime;
	}
	if (A.Sequence != B.Sequence)
	{
		return A.Sequence < B.Sequence;
	}
	return A.Ticket < B.Ticket;
}
