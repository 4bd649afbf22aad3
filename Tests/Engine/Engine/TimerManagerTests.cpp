#include "TimerManager.h"

#include "CoreUObject.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
	/** A frame length that float and double hold exactly, so expiries land on frame boundaries without rounding. */
	constexpr float ExactDt = 0.125f;
	/** The runner's frame length: accumulated time rounds, so exact boundaries may fire a frame late. */
	constexpr float RunnerDt = 1.f / 90.f;

	class TimerManager : public ::testing::Test
	{
	protected:
		/** Runs whole frames of the given length. */
		void Frames(int32 Count, float Dt = ExactDt)
		{
			for (int32 I = 0; I < Count; ++I)
			{
				Timers.Tick(Dt);
			}
		}

		/** A callback that appends Id to the firing order. */
		TFunction<void()> Record(int32 Id)
		{
			return [this, Id]() { Order.Add(Id); };
		}

		FTimerManager Timers;
		TArray<int32> Order;
	};
}

TEST_F(TimerManager, FiresAtItsTimeAndNotBefore)
{
	struct FCase
	{
		const char* Name;
		float Rate;
		float FirstDelay;
		float Dt;
		/** The first frame that may fire it; where accumulated time rounds at a boundary, the next frame may too. */
		int32 FireFrame;
		bool bAllowOneFrameLate;
	};
	const FCase Cases[] = {
		{ "exact boundary fires the frame after", 0.5f, -1.f, ExactDt, 5, false },
		{ "between frames fires the frame that passes it", 0.3f, -1.f, ExactDt, 3, false },
		{ "first delay replaces the rate for the first period", 2.f, 0.25f, ExactDt, 3, false },
		{ "zero first delay fires next frame", 2.f, 0.f, ExactDt, 1, false },
		{ "runner frames, 0.2 seconds", 0.2f, -1.f, RunnerDt, 18, true },
		{ "runner frames, one second", 1.f, -1.f, RunnerDt, 90, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTimerManager Local;
		int32 Fired = 0;
		FTimerHandle Handle;
		Local.SetTimer(Handle, [&Fired]() { ++Fired; }, Case.Rate, false, Case.FirstDelay);
		ASSERT_TRUE(Handle.IsValid());

		for (int32 Frame = 1; Frame < Case.FireFrame; ++Frame)
		{
			Local.Tick(Case.Dt);
		}
		EXPECT_EQ(Fired, 0) << "not before its time";
		Local.Tick(Case.Dt);
		if (Case.bAllowOneFrameLate && Fired == 0)
		{
			Local.Tick(Case.Dt);
		}
		EXPECT_EQ(Fired, 1);
		for (int32 Frame = 0; Frame < 100; ++Frame)
		{
			Local.Tick(Case.Dt);
		}
		EXPECT_EQ(Fired, 1) << "a one-shot timer fires once";
		EXPECT_FALSE(Local.TimerExists(Handle));
	}
}

TEST_F(TimerManager, LoopingKeepsItsPeriodAndCatchesUpInALongFrame)
{
	int32 Fired = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Fired]() { ++Fired; }, 0.25f, true);

	Frames(3);
	EXPECT_EQ(Fired, 1) << "0.25 passed at 0.375";
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.125f) << "the next expiry counts from the last expiry, not from the clock";
	EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(Handle), 0.125f);

	Frames(5);
	EXPECT_EQ(Fired, 3) << "expiries 0.5 and 0.75 passed by 1.0; 1.0 itself not yet";

	Timers.Tick(1.f);
	EXPECT_EQ(Fired, 7) << "a long frame fires once per elapsed period: 1.0, 1.25, 1.5, 1.75";
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.f);
	EXPECT_TRUE(Timers.IsTimerActive(Handle));

	Timers.ClearTimer(Handle);
	EXPECT_FALSE(Handle.IsValid());
	Frames(10);
	EXPECT_EQ(Fired, 7);
}

TEST_F(TimerManager, RateNotPositiveArmsNothingAndStopsWhatTheHandleHeld)
{
	const float Rates[] = { 0.f, -1.f, std::numeric_limits<float>::quiet_NaN() };
	for (const float Rate : Rates)
	{
		SCOPED_TRACE(Rate);
		int32 Fired = 0;
		FTimerHandle Handle;
		Timers.SetTimer(Handle, [&Fired]() { ++Fired; }, 0.25f, true);
		const FTimerHandle Armed = Handle;

		Timers.SetTimer(Handle, [&Fired]() { Fired += 100; }, Rate, false);
		EXPECT_FALSE(Handle.IsValid());
		EXPECT_FALSE(Timers.TimerExists(Armed));
		Frames(10);
		EXPECT_EQ(Fired, 0);
		EXPECT_EQ(Timers.GetNumTimers(), 0);
	}
}

TEST_F(TimerManager, ReArmingReplacesAndFreshHandlesAreIndependent)
{
	FTimerHandle Kept;
	Timers.SetTimer(Kept, Record(1), 0.25f, false);
	const FTimerHandle First = Kept;
	Timers.SetTimer(Kept, Record(2), 0.5f, false);
	EXPECT_NE(Kept, First);
	EXPECT_FALSE(Timers.TimerExists(First)) << "an old copy of the handle names nothing";

	// Handles that are not kept: every arming stands alone and nothing cancels it.
	UTestObject* Target = NewObject<UTestObject>();
	for (int32 I = 0; I < 3; ++I)
	{
		FTimerHandle Local;
		Timers.SetTimer(Local, Target, &UTestObject::HandleSignal, 0.25f);
	}

	Frames(8);
	EXPECT_EQ(Order, (TArray<int32>{ 2 })) << "the replaced timer never fires";
	EXPECT_EQ(Target->SignalCount, 3);
}

TEST_F(TimerManager, PendingKillTargetsAreSkippedAndRemovedWhileLambdasRunOn)
{
	UTestObject* Doomed = NewObject<UTestObject>();
	UTestObject* Idle = NewObject<UTestObject>();
	FTimerHandle DoomedHandle;
	FTimerHandle IdleHandle;
	FTimerHandle LambdaHandle;
	Timers.SetTimer(DoomedHandle, Doomed, &UTestObject::HandleSignal, 0.25f, true);
	Timers.SetTimer(IdleHandle, Idle, &UTestObject::HandleSignal, 0.25f, true);
	int32 LambdaFired = 0;
	Timers.SetTimer(LambdaHandle, [&LambdaFired]() { ++LambdaFired; }, 0.25f, true);

	Frames(3);
	EXPECT_EQ(Doomed->SignalCount, 1);
	Doomed->MarkPendingKill();
	EXPECT_FALSE(Timers.IsTimerActive(DoomedHandle)) << "a timer whose object is gone counts as none";
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(DoomedHandle), -1.f);

	Frames(8);
	EXPECT_EQ(Doomed->SignalCount, 1);
	EXPECT_EQ(Idle->SignalCount, 5) << "a valid object fires whatever it is doing";
	EXPECT_EQ(LambdaFired, 5);
	EXPECT_EQ(Timers.GetNumTimers(), 2) << "the dead timer was removed";

	// Arming on an object that is already gone arms nothing.
	FTimerHandle Late;
	Timers.SetTimer(Late, Doomed, &UTestObject::HandleSignal, 0.25f);
	EXPECT_FALSE(Late.IsValid());
}

TEST_F(TimerManager, ClearAllTimersForObjectStopsOnlyThatObject)
{
	UTestObject* A = NewObject<UTestObject>();
	UTestObject* B = NewObject<UTestObject>();
	FTimerHandle H1, H2, H3, H4;
	Timers.SetTimer(H1, A, &UTestObject::HandleSignal, 0.25f, true);
	Timers.SetTimer(H2, FTimerDelegate::CreateUFunction(A, "HandleValue", 4), 0.25f, false);
	Timers.SetTimer(H3, B, &UTestObject::HandleSignal, 0.25f);
	Timers.SetTimer(H4, Record(1), 0.25f, false);

	Timers.ClearAllTimersForObject(A);
	Frames(4);
	EXPECT_EQ(A->SignalCount, 0);
	EXPECT_EQ(A->LastValue, 0);
	EXPECT_EQ(B->SignalCount, 1);
	EXPECT_EQ(Order, (TArray<int32>{ 1 }));
}

TEST_F(TimerManager, ATimerArmedInACallbackFiresInALaterPhase)
{
	struct FCase
	{
		const char* Name;
		/** Arms the inner timer from inside the outer callback. */
		std::function<void(FTimerManager&, TFunction<void()>)> Arm;
	};
	const FCase Cases[] = {
		{ "zero first delay", [](FTimerManager& M, TFunction<void()> F) { FTimerHandle H; M.SetTimer(H, std::move(F), 1.f, false, 0.f); } },
		{ "looping, zero first delay", [](FTimerManager& M, TFunction<void()> F) { FTimerHandle H; M.SetTimer(H, std::move(F), 1.f, true, 0.f); } },
		{ "next tick", [](FTimerManager& M, TFunction<void()> F) { M.SetTimerForNextTick(std::move(F)); } },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTimerManager Local;
		TArray<int32> Fired;
		FTimerHandle Outer;
		Local.SetTimer(Outer, [&]() { Fired.Add(1); Case.Arm(Local, [&Fired]() { Fired.Add(2); }); }, 0.25f, false);

		// A long frame: even a timer that would be overdue within it waits for the next phase.
		Local.Tick(1.f);
		EXPECT_EQ(Fired, (TArray<int32>{ 1 }));
		Local.Tick(ExactDt);
		EXPECT_EQ(Fired, (TArray<int32>{ 1, 2 }));
	}
}

TEST_F(TimerManager, CallbacksMayClearAndReArmTimersIncludingTheirOwn)
{
	// A looping timer that clears itself on its second call stops even inside a catch-up frame.
	FTimerHandle SelfClearing;
	int32 SelfCalls = 0;
	Timers.SetTimer(SelfClearing, [&]() { if (++SelfCalls == 2) { Timers.ClearTimer(SelfClearing); } }, 0.25f, true);

	// An earlier timer clears a later one due in the same phase, and destroys the object of another.
	UTestObject* Victim = NewObject<UTestObject>();
	FTimerHandle Later;
	FTimerHandle VictimTimer;
	FTimerHandle Clearer;
	Timers.SetTimer(Clearer, [&]() { Order.Add(1); Timers.ClearTimer(Later); Victim->MarkPendingKill(); }, 0.1f, false);
	Timers.SetTimer(Later, Record(2), 0.2f, false);
	Timers.SetTimer(VictimTimer, Victim, &UTestObject::HandleSignal, 0.2f);

	// A one-shot timer that re-arms its own handle from its callback, twice.
	FTimerHandle Restarting;
	int32 Restarts = 0;
	TFunction<void()> Restart;
	Restart = [&]() {
		EXPECT_FALSE(Timers.IsTimerActive(Restarting)) << "inside its own callback a one-shot timer is already done";
		Order.Add(3);
		if (++Restarts < 3)
		{
			Timers.SetTimer(Restarting, TFunction<void()>(Restart), 0.5f, false);
		}
	};
	Timers.SetTimer(Restarting, TFunction<void()>(Restart), 0.5f, false);

	// A looping timer that replaces itself with a one-shot timer, then goes on running its callback.
	FTimerHandle Switching;
	int32 LoopCalls = 0;
	int32 OneShotCalls = 0;
	Timers.SetTimer(Switching, [&]() {
		Timers.SetTimer(Switching, [&OneShotCalls]() { ++OneShotCalls; }, 0.75f, false);
		++LoopCalls;
	}, 0.25f, true);

	Timers.Tick(2.f);
	EXPECT_EQ(SelfCalls, 2);
	EXPECT_EQ(LoopCalls, 1);
	EXPECT_FALSE(SelfClearing.IsValid());
	EXPECT_EQ(Victim->SignalCount, 0);
	EXPECT_EQ(Order, (TArray<int32>{ 1, 3 })) << "the cleared timer never fired; the restarted one waits a phase";

	Timers.Tick(1.f);
	EXPECT_EQ(Order, (TArray<int32>{ 1, 3, 3 }));
	Timers.Tick(1.f);
	EXPECT_EQ(Order, (TArray<int32>{ 1, 3, 3, 3 }));
	EXPECT_FALSE(Timers.IsTimerActive(Restarting));
	EXPECT_EQ(LoopCalls, 1);
	EXPECT_EQ(OneShotCalls, 1);
	EXPECT_EQ(Timers.GetNumTimers(), 0);
}

TEST_F(TimerManager, NextTickFiresInTheFirstTimerPhaseAfterTheCall)
{
	// Armed after the frame started but before its timer phase: fires in that phase, with no time passing.
	Timers.BeginFrame(ExactDt);
	const FTimerHandle Before = Timers.SetTimerForNextTick(Record(1));
	EXPECT_TRUE(Timers.IsTimerPending(Before));
	EXPECT_TRUE(Order.IsEmpty()) << "never inside the arming call";
	Timers.FireTimers();
	EXPECT_EQ(Order, (TArray<int32>{ 1 }));

	// Armed inside a timer phase: fires in the next one.
	Timers.SetTimerForNextTick([this]() { Order.Add(2); Timers.SetTimerForNextTick(Record(3)); });
	Timers.Tick(0.f);
	EXPECT_EQ(Order, (TArray<int32>{ 1, 2 }));
	Timers.Tick(0.f);
	EXPECT_EQ(Order, (TArray<int32>{ 1, 2, 3 }));

	UTestObject* Target = NewObject<UTestObject>();
	Timers.SetTimerForNextTick(Target, &UTestObject::HandleSignal);
	Timers.SetTimerForNextTick(FTimerDelegate::CreateUFunction(Target, "HandleValue", 9));
	Timers.Tick(ExactDt);
	Timers.Tick(ExactDt);
	EXPECT_EQ(Target->SignalCount, 1);
	EXPECT_EQ(Target->LastValue, 9);
}

TEST_F(TimerManager, EarlierExpiryFiresFirstThenArmingOrder)
{
	FTimerHandle H1, H2, H3, H4, H5;
	Timers.SetTimer(H1, Record(1), 0.5f, false);
	Timers.SetTimer(H2, Record(2), 0.5f, false);
	Timers.SetTimer(H3, Record(3), 1.f, false, 0.5f);
	Timers.SetTimer(H4, Record(4), 0.25f, false);
	Timers.SetTimer(H5, Record(5), 0.5f, false);
	// Re-arming makes a new timer: it goes behind the others of the same expiry.
	Timers.SetTimer(H1, Record(1), 0.5f, false);

	Timers.Tick(1.f);
	EXPECT_EQ(Order, (TArray<int32>{ 4, 2, 3, 5, 1 }));

	// Catch-up periods interleave with other timers by expiry; a looping timer keeps its place in arming order.
	Order.Reset();
	FTimerHandle Loop, Mid, Tie;
	Timers.SetTimer(Loop, Record(10), 0.25f, true);
	Timers.SetTimer(Mid, Record(20), 0.375f, false);
	Timers.SetTimer(Tie, Record(30), 0.5f, false);
	Timers.Tick(0.875f);
	EXPECT_EQ(Order, (TArray<int32>{ 10, 20, 10, 30, 10 }));
}

TEST_F(TimerManager, TimersByNameCallReflectedFunctions)
{
	UTestObject* Target = NewObject<UTestObject>();
	FTimerHandle ByName, WithPayload, Dynamic, Missing;
	Timers.SetTimer(ByName, FTimerDelegate::CreateUFunction(Target, "HandleSignal"), 0.25f, true);
	Timers.SetTimer(WithPayload, FTimerDelegate::CreateUFunction(Target, "HandleValue", 42), 0.25f, false);
	FTimerDynamicDelegate DynamicDelegate;
	DynamicDelegate.BindUFunction(Target, "HandleSignal");
	Timers.SetTimer(Dynamic, DynamicDelegate, 0.5f, false);
	Timers.SetTimer(Missing, FTimerDelegate::CreateUFunction(Target, "NoSuchFunction"), 0.25f, false);

	Frames(5);
	EXPECT_EQ(Target->SignalCount, 3) << "two loop periods and the dynamic binding";
	EXPECT_EQ(Target->LastValue, 42);

	Target->MarkPendingKill();
	Frames(4);
	EXPECT_EQ(Target->SignalCount, 3);
	EXPECT_EQ(Timers.GetNumTimers(), 0);
}

TEST_F(TimerManager, QueriesAndPausing)
{
	FTimerHandle None;
	EXPECT_FALSE(Timers.IsTimerActive(None));
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(None), -1.f);
	EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(None), -1.f);
	EXPECT_FLOAT_EQ(Timers.GetTimerRate(None), -1.f);

	int32 Fired = 0;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, [&Fired]() { ++Fired; }, 1.f, false, 0.5f);
	EXPECT_TRUE(Timers.IsTimerPending(Handle));
	Frames(2);
	EXPECT_FALSE(Timers.IsTimerPending(Handle));
	EXPECT_FLOAT_EQ(Timers.GetTimerRate(Handle), 1.f);
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f);
	EXPECT_FLOAT_EQ(Timers.GetTimerElapsed(Handle), 0.25f);

	Timers.PauseTimer(Handle);
	EXPECT_FALSE(Timers.IsTimerActive(Handle));
	EXPECT_TRUE(Timers.IsTimerPaused(Handle));
	Frames(10);
	EXPECT_EQ(Fired, 0);
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), 0.25f) << "paused time stands still";

	Timers.UnPauseTimer(Handle);
	Frames(2);
	EXPECT_EQ(Fired, 0);
	Frames(1);
	EXPECT_EQ(Fired, 1);
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Handle), -1.f);
}

TEST_F(TimerManager, ClearDropsEverythingEvenFromACallback)
{
	FTimerHandle A, B, C;
	Timers.SetTimer(A, Record(1), 0.25f, true);
	Timers.SetTimer(B, [this]() { Order.Add(2); Timers.Clear(); }, 0.25f, true);
	Timers.SetTimer(C, Record(3), 0.25f, true);
	Timers.SetTimerForNextTick(Record(4));

	Timers.Tick(1.f);
	EXPECT_EQ(Order, (TArray<int32>{ 4, 1, 2 }));
	EXPECT_EQ(Timers.GetNumTimers(), 0);
	EXPECT_FALSE(Timers.TimerExists(A));

	// The manager stays usable, and handles from before the clear name nothing new.
	FTimerHandle After;
	Timers.SetTimer(After, Record(5), 0.25f, false);
	EXPECT_NE(After, A);
	EXPECT_FALSE(Timers.TimerExists(A));
	Frames(3);
	EXPECT_EQ(Order, (TArray<int32>{ 4, 1, 2, 5 }));
}

TEST_F(TimerManager, ManyReArmedTimersKeepTheirOrderAcrossScheduleCompaction)
{
	// Re-arming a long timer every frame leaves stale schedule entries behind; the survivors still fire in order.
	FTimerHandle Restarted;
	TArray<FTimerHandle> Steady;
	Steady.SetNum(8);
	for (int32 I = 0; I < Steady.Num(); ++I)
	{
		Timers.SetTimer(Steady[I], Record(I), 50.f + static_cast<float>(I % 2), false);
	}
	for (int32 Frame = 0; Frame < 300; ++Frame)
	{
		Timers.SetTimer(Restarted, Record(100), 40.f, false);
		Timers.Tick(ExactDt);
	}
	EXPECT_TRUE(Order.IsEmpty());
	Timers.Tick(100.f);
	EXPECT_EQ(Order, (TArray<int32>{ 0, 2, 4, 6, 1, 3, 5, 7, 100 }));
}
