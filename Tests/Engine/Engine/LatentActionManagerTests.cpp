/*
 * Drives a latent action manager by hand, one ProcessLatentActions call per simulated frame, and
 * checks when actions update, finish, abort and are deleted. Recording actions write their updates
 * and lifetime events into a shared journal, which shows the exact order. Delay actions are
 * checked through a counter or through reflected functions called by name. The manager takes over
 * the actions created with new and deletes them, so the tests do not delete them.
 */
#include "Engine/LatentActionManager.h"

#include "CoreUObject.h"
#include "Engine/DelayAction.h"
#include "LatentActions.h"
#include "ReflectionTestTypes.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
	// A power of two, so repeated subtraction or addition is exact in floating point and a delay
	// ends on a predictable update.
	constexpr float ExactDt = 0.125f;
	// Not exact in binary. Ninety of these frames may add up to slightly less or slightly more
	// than one second.
	constexpr float RunnerDt = 1.f / 90.f;

	/** What the test actions saw, shared by all of them in one test. */
	struct FJournal
	{
		TArray<FString> Updates;
		TArray<FString> Events;
	};

	/** Logs each update and finishes after a number of them. */
	class FRecordingAction : public FPendingLatentAction
	{
	public:
		// The default of 1000 updates is far beyond what a test runs, so such an action ends only
		// by removal, by Clear or through its object.
		FRecordingAction(FJournal& InJournal, FString InName, int32 InUpdatesToFinish = 1000)
			: Journal(InJournal), Name(std::move(InName)), UpdatesLeft(InUpdatesToFinish)
		{
		}
		// Deletion is logged through the journal reference, so the journal must outlive the
		// manager. The tests declare it first for that reason.
		~FRecordingAction() override { Journal.Events.Add(Name + " deleted"); }

		void UpdateOperation(FLatentResponse& Response) override
		{
			Journal.Updates.Add(Name);
			if (OnUpdate)
			{
				OnUpdate();
			}
			// Counts down before comparing: with 2 updates to finish, the first leaves 1 and goes
			// on, the second leaves 0 and is done.
			Response.DoneIf(--UpdatesLeft <= 0);
		}
		void NotifyObjectDestroyed() override { Journal.Events.Add(Name + " object destroyed"); }
		void NotifyActionAborted() override { Journal.Events.Add(Name + " aborted"); }

		TFunction<void()> OnUpdate;

	private:
		FJournal& Journal;
		FString Name;
		int32 UpdatesLeft;
	};
}

TEST(LatentActionManager, UpdatesInRegistrationOrderAndNewActionsWaitAPhase)
{
	FJournal Journal;
	FLatentActionManager Manager;
	UTestObject* A = NewObject<UTestObject>();
	UTestObject* B = NewObject<UTestObject>();

	Manager.AddNewAction(A, 1, new FRecordingAction(Journal, "A1", 2));
	auto* B1 = new FRecordingAction(Journal, "B1");
	Manager.AddNewAction(B, 1, B1);
	Manager.AddNewAction(A, 2, new FRecordingAction(Journal, "A2"));
	// Runs on each update of B1. The lookup keeps it from adding B7 again in the second phase.
	B1->OnUpdate = [&]() {
		if (!Manager.FindExistingAction<FRecordingAction>(B, 7))
		{
			Manager.AddNewAction(B, 7, new FRecordingAction(Journal, "B7"));
		}
	};
	EXPECT_EQ(Manager.FindExistingAction<FRecordingAction>(B, 1), B1);
	EXPECT_EQ(Manager.FindExistingAction<FRecordingAction>(A, 3), nullptr);
	EXPECT_EQ(Manager.GetNumActionsForObject(A), 2);

	Manager.ProcessLatentActions(nullptr, ExactDt);
	// The order is that of registration across all objects: A2 comes after B1 although it belongs
	// to the same object as A1.
	EXPECT_EQ(Journal.Updates, (TArray<FString>{ "A1", "B1", "A2" })) << "an action added during the phase first updates in the next";

	Journal.Updates.Reset();
	Manager.ProcessLatentActions(nullptr, ExactDt);
	EXPECT_EQ(Journal.Updates, (TArray<FString>{ "A1", "B1", "A2", "B7" }));
	EXPECT_EQ(Journal.Events, (TArray<FString>{ "A1 deleted" })) << "A1 finished after two updates";
	EXPECT_EQ(Manager.GetNumActionsForObject(A), 1);

	// One object's actions only.
	Journal.Updates.Reset();
	// Passing an object limits the phase to its actions, so A2 does not update although it is
	// still pending.
	Manager.ProcessLatentActions(B, ExactDt);
	EXPECT_EQ(Journal.Updates, (TArray<FString>{ "B1", "B7" }));
}

TEST(LatentActionManager, DropsActionsOfPendingKillObjectsAndAbortsRemovedOnes)
{
	FJournal Journal;
	FLatentActionManager Manager;
	UTestObject* Doomed = NewObject<UTestObject>();
	UTestObject* Removed = NewObject<UTestObject>();
	UTestObject* Kept = NewObject<UTestObject>();
	Manager.AddNewAction(Doomed, 1, new FRecordingAction(Journal, "Doomed"));
	Manager.AddNewAction(Removed, 1, new FRecordingAction(Journal, "Removed"));
	auto* Killer = new FRecordingAction(Journal, "Kept");
	Manager.AddNewAction(Kept, 1, Killer);

	// Marked before the first phase, so its action never updates. It is told that its object is
	// gone and is then deleted.
	Doomed->MarkPendingKill();
	Manager.ProcessLatentActions(nullptr, ExactDt);
	EXPECT_EQ(Journal.Updates, (TArray<FString>{ "Removed", "Kept" }));
	EXPECT_EQ(Journal.Events, (TArray<FString>{ "Doomed object destroyed", "Doomed deleted" }));
	EXPECT_EQ(Manager.GetNumActionsForObject(Doomed), 0);

	// Removal from inside an update: the removed action is aborted but deleted only after the phase.
	Journal.Events.Reset();
	// The second removal hits the very action whose update is running. Deleting it at once would
	// destroy the function being executed and the counter that UpdateOperation still changes
	// afterwards, so both deletions have to wait for the end of the phase.
	Killer->OnUpdate = [&]() { Manager.RemoveActionsForObject(Removed); Manager.RemoveActionsForObject(Kept); };
	Manager.ProcessLatentActions(nullptr, ExactDt);
	EXPECT_EQ(Journal.Events, (TArray<FString>{ "Removed aborted", "Kept aborted", "Removed deleted", "Kept deleted" }));
	EXPECT_EQ(Manager.GetNumActions(), 0);

	// Clear deletes without notifying.
	Journal.Events.Reset();
	Manager.AddNewAction(Kept, 2, new FRecordingAction(Journal, "Late"));
	Manager.Clear();
	EXPECT_EQ(Journal.Events, (TArray<FString>{ "Late deleted" }));
}

TEST(LatentActionManager, DelayFinishesAfterItsTimeAndResumesOnce)
{
	struct FCase
	{
		const char* Name;
		float Duration;
		float Dt;
		/** The update in which the delay may first finish; the next one is allowed too where time rounds. */
		int32 FinishFrame;
		bool bAllowOneFrameLate;
	};
	// With steps of 0.125, a delay of 0.5 ends in update 4. A delay of 0.3 has only reached 0.25
	// after two updates and ends in the third, at 0.375. A delay of zero does not fire when added
	// but in the first update.
	const FCase Cases[] = {
		{ "ends on a frame boundary", 0.5f, ExactDt, 4, false },
		{ "ends between frames", 0.3f, ExactDt, 3, false },
		{ "zero waits one update", 0.f, ExactDt, 1, false },
		{ "runner frames, one second", 1.f, RunnerDt, 90, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FLatentActionManager Manager;
		UTestObject* Target = NewObject<UTestObject>();
		int32 Resumed = 0;
		Manager.AddNewAction(Target, 1, new FDelayAction(Case.Duration, [&Resumed]() { ++Resumed; }));

		// Runs one update fewer than the finishing one, so for a zero delay the loop body does not
		// run at all.
		for (int32 Frame = 1; Frame < Case.FinishFrame; ++Frame)
		{
			Manager.ProcessLatentActions(nullptr, Case.Dt);
		}
		EXPECT_EQ(Resumed, 0);
		Manager.ProcessLatentActions(nullptr, Case.Dt);
		if (Case.bAllowOneFrameLate && Resumed == 0)
		{
			Manager.ProcessLatentActions(nullptr, Case.Dt);
		}
		EXPECT_EQ(Resumed, 1);
		EXPECT_EQ(Manager.GetNumActionsForObject(Target), 0);
		for (int32 Frame = 0; Frame < 10; ++Frame)
		{
			Manager.ProcessLatentActions(nullptr, Case.Dt);
		}
		EXPECT_EQ(Resumed, 1);
	}
}

TEST(LatentActionManager, DelayResumesTheCallbackFunctionByName)
{
	FLatentActionManager Manager;
	UTestObject* Owner = NewObject<UTestObject>();
	UTestObject* Callback = NewObject<UTestObject>();
	UTestObject* Gone = NewObject<UTestObject>();
	// The first number, 17, is the linkage handed to the function; the second matches the id the
	// action is registered under. A delay of 0.25 takes two updates.
	Manager.AddNewAction(Owner, 1, new FDelayAction(0.25f, FLatentActionInfo(17, 1, "HandleValue", Callback)));
	Manager.AddNewAction(Owner, 2, new FDelayAction(0.25f, FLatentActionInfo(17, 2, "HandleSignal", Callback)));
	// The owner is alive and only the callback target is pending kill, so the action still runs
	// its time and just the call is dropped.
	Manager.AddNewAction(Owner, 3, new FDelayAction(0.25f, FLatentActionInfo(17, 3, "HandleSignal", Gone)));
	Manager.AddNewAction(Owner, 4, new FDelayAction(0.25f, FLatentActionInfo(17, 4, "NoSuchFunction", Callback)));
	Gone->MarkPendingKill();

	FLogCapture Log;
	Manager.ProcessLatentActions(nullptr, ExactDt);
	EXPECT_EQ(Callback->LastValue, 0);
	Manager.ProcessLatentActions(nullptr, ExactDt);
	EXPECT_EQ(Callback->LastValue, 17) << "a function taking an int32 gets the linkage";
	EXPECT_EQ(Callback->SignalCount, 1) << "one without parameters is called without; a dead target is skipped";
	EXPECT_EQ(Gone->SignalCount, 0);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, "NoSuchFunction"));
	// All four delays are gone, including the two that had nothing to call.
	EXPECT_EQ(Manager.GetNumActions(), 0);
}

TEST(LatentActionManager, AResumedCallbackCanStartTheSameDelayAgain)
{
	// The content pattern "Delay, act, Delay again" under one UUID: the finished delay is gone when its callback runs.
	FLatentActionManager Manager;
	UTestObject* Owner = NewObject<UTestObject>();
	int32 Rounds = 0;
	TFunction<void()> StartDelay;
	// The function is captured by reference so that the callback can call it again, which is why
	// it is declared before it is assigned.
	StartDelay = [&]() {
		if (Manager.FindExistingAction<FDelayAction>(Owner, 5))
		{
			return;
		}
		Manager.AddNewAction(Owner, 5, new FDelayAction(0.25f, [&]() {
			++Rounds;
			StartDelay();
		}));
	};
	StartDelay();
	StartDelay();
	EXPECT_EQ(Manager.GetNumActionsForObject(Owner), 1) << "a delay already pending is not started twice";

	for (int32 Frame = 0; Frame < 8; ++Frame)
	{
		Manager.ProcessLatentActions(nullptr, ExactDt);
	}
	// Rounds end in updates 2, 4, 6 and 8. If the restarted delay also updated in the phase that
	// created it, more rounds would fit into the eight updates.
	EXPECT_EQ(Rounds, 4) << "each round takes two updates, and the restarted delay first updates a phase later";
	// The fourth callback has started a fifth delay, which is still waiting.
	EXPECT_EQ(Manager.GetNumActionsForObject(Owner), 1);
}
