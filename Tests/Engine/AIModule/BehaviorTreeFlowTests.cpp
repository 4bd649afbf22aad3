// The behaviour-tree component's flow: one request per tick, composites, latent results, shared nodes with their
// own memory per agent, parallels and stopping.

#include "AITestWorld.h"
#include "BehaviorTree/BehaviorTreeManager.h"
#include "BehaviorTree/Composites/BTComposite_SimpleParallel.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace
{
	/** The names of the nodes that executed, in order. */
	TArray<FString> Executions()
	{
		// Journal entries have the form "Node:Event", so the filter keeps the execute events and
		// drops ticks, finishes and aborts. The journal is shared static state and is not cleared
		// here, so the result covers everything since the journal was last emptied.
		TArray<FString> Result;
		for (const FString& Entry : FAITestState::Journal())
		{
			if (Entry.EndsWith(TEXT(":Execute")))
			{
				// The suffix ":Execute" is 8 characters long, so "A:Execute" becomes "A". The
				// count has to change together with the suffix tested above.
				Result.Add(Entry.LeftChop(8));
			}
		}
		return Result;
	}

	/** Runs the tree once (not looped) on a new agent and ticks enough for it to end. */
	UBehaviorTreeComponent* RunOnce(FAITestWorld& Test, UBehaviorTree* Tree, int32 Frames = 20)
	{
		AAIController* Controller = Test.SpawnAgent();
		// This is an EXPECT and not an ASSERT because the fatal form returns without a value and
		// does not compile in a function that returns a pointer.
		EXPECT_TRUE(Controller->RunBehaviorTree(Tree));
		UBehaviorTreeComponent* Component = FAITestWorld::TreeOf(Controller);
		// RunBehaviorTree gives the controller its tree component, and this second start then puts
		// the same tree into single-run mode. In a looped run the root would start again, and the
		// exact execution lists and counts that callers compare would grow with every pass.
		Component->StartTree(*Tree, EBTExecutionMode::SingleRun);
		Test.Tick(Frames);
		return Component;
	}
}

// An instant success does not lead straight into the next node: the search it asks for is served
// on the component's next tick. A runs at tick 1, B at tick 2, the root ends at tick 3 without
// executing anything, and A runs again at tick 4.
TEST(BehaviorTreeFlow, EachInstantTaskTakesATickAndAFinishedRootStartsAgainAtTheNextTick)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"),
		{ FAITestWorld::NewTask(Tree, TEXT("A")), FAITestWorld::NewTask(Tree, TEXT("B")) });
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	EXPECT_TRUE(Executions().IsEmpty()) << "the first search waits for the component's next tick";

	// Each row is the whole journal so far, not what one tick added. That is why rows 2 and 3 are
	// equal: tick 3 executes no task.
	const TArray<TArray<FString>> PerTick = { { TEXT("A") }, { TEXT("A"), TEXT("B") }, { TEXT("A"), TEXT("B") }, { TEXT("A"), TEXT("B"), TEXT("A") } };
	for (int32 Frame = 0; Frame < PerTick.Num(); ++Frame)
	{
		Test.Tick();
		EXPECT_EQ(Executions(), PerTick[Frame]) << "after tick " << Frame + 1 << " (tick 3 ends the root, tick 4 restarts it)";
	}
}

// The result of the composite under test is not read directly. It is placed in front of a second
// task in an outer sequence, so whether that task runs shows whether the composite succeeded.
TEST(BehaviorTreeFlow, CompositesEndAsTheirChildrenSay)
{
	using R = EBTNodeResult::Type;
	struct FCase
	{
		const char* Name;
		bool bSelector;
		TArray<R> Children;
		TArray<FString> Executed;
		bool bSucceeds;
	};
	// Where a composite should stop early, the table gives it one more child than should run. With
	// Succeeded, Failed, Succeeded in a sequence, an execution of C2 would show that the failure
	// did not stop it.
	const FCase Cases[] = {
		{ "sequence of successes succeeds", false, { EBTNodeResult::Succeeded, EBTNodeResult::Succeeded }, { TEXT("C0"), TEXT("C1") }, true },
		{ "sequence stops at a failure", false, { EBTNodeResult::Succeeded, EBTNodeResult::Failed, EBTNodeResult::Succeeded }, { TEXT("C0"), TEXT("C1") }, false },
		{ "an aborted child fails a sequence", false, { EBTNodeResult::Aborted, EBTNodeResult::Succeeded }, { TEXT("C0") }, false },
		{ "selector stops at the first success", true, { EBTNodeResult::Failed, EBTNodeResult::Succeeded, EBTNodeResult::Succeeded }, { TEXT("C0"), TEXT("C1") }, true },
		{ "selector of failures fails", true, { EBTNodeResult::Failed, EBTNodeResult::Failed }, { TEXT("C0"), TEXT("C1") }, false },
		{ "empty sequence succeeds", false, {}, {}, true },
		{ "empty selector fails", true, {}, {}, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		// The casts give both arms of the conditional the common base type, since two unrelated
		// pointer types cannot be mixed there.
		UBTCompositeNode* Tested = Case.bSelector ? static_cast<UBTCompositeNode*>(FAITestWorld::NewNode<UBTComposite_Selector>(Tree, TEXT("Tested")))
			: static_cast<UBTCompositeNode*>(FAITestWorld::NewNode<UBTComposite_Sequence>(Tree, TEXT("Tested")));
		for (int32 Index = 0; Index < Case.Children.Num(); ++Index)
		{
			// The names C0, C1 and so on follow the child order and are what the Executed column
			// refers to.
			Tested->AddChild(FAITestWorld::NewTask(Tree, *FString::Printf(TEXT("C%d"), Index), Case.Children[Index]));
		}
		// "After" runs only when the tested composite succeeded.
		Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Tested, FAITestWorld::NewTask(Tree, TEXT("After")) });
		// The default of 20 frames is ample: the longest case needs one tick each for C0, C1 and
		// After, and one more for the root to end.
		UBehaviorTreeComponent* Component = RunOnce(Test, Tree);

		TArray<FString> Expected = Case.Executed;
		if (Case.bSucceeds)
		{
			Expected.Add(TEXT("After"));
		}
		EXPECT_EQ(Executions(), Expected);
		EXPECT_FALSE(Component->IsRunning()) << "a single run stops when the root ends";
	}
}

// A task that reports its finish from within ExecuteTask has already settled its result, so the
// value it then returns must not replace it or finish the task a second time.
TEST(BehaviorTreeFlow, ALatentFinishInsideExecuteTaskIsTheResult)
{
	struct FCase
	{
		const char* Name;
		EBTNodeResult::Type Returned;
		EBTNodeResult::Type FinishedWith;
		bool bNextRuns;
	};
	// In each row the returned value differs from the finished one, so the fate of Next tells
	// which of the two the sequence used.
	const FCase Cases[] = {
		{ "finish Failed, return Succeeded: the sequence fails", EBTNodeResult::Succeeded, EBTNodeResult::Failed, false },
		{ "finish Succeeded, return InProgress: the task is done", EBTNodeResult::InProgress, EBTNodeResult::Succeeded, true },
		{ "finish Succeeded, return Failed: the sequence goes on", EBTNodeResult::Failed, EBTNodeResult::Succeeded, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		UAITestTask* First = FAITestWorld::NewTask(Tree, TEXT("First"), Case.Returned);
		// This flag makes the task finish with LatentResult while still inside its execute call,
		// before the value in Case.Returned reaches the component.
		First->bFinishInsideExecute = true;
		First->LatentResult = Case.FinishedWith;
		Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { First, FAITestWorld::NewTask(Tree, TEXT("Next")) });
		RunOnce(Test, Tree);

		EXPECT_EQ(FAITestState::Count(TEXT("Next"), TEXT("Execute")), Case.bNextRuns ? 1 : 0);
		// The whole event list is compared, so a second finish or a stray tick fails the test even
		// when the sequence goes the right way.
		EXPECT_EQ(FAITestState::EventsOf(TEXT("First")), (TArray<FString>{ TEXT("Execute"), FString(TEXT("Finished ")) + (Case.FinishedWith == EBTNodeResult::Failed ? TEXT("Failed") : TEXT("Succeeded")) }))
			<< "finished once, and no TickTask after the finish";
	}
}

TEST(BehaviorTreeFlow, ALatentTaskTicksUntilItFinishesAndOnlyTheRunningTaskCanFinish)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	// The last argument is the number of ticks the task needs before it finishes by itself: with 3
	// it executes and ticks in frame 1, ticks in frame 2 and finishes in frame 3. Next is given no
	// count and stays in progress until told to finish.
	UAITestTask* Slow = FAITestWorld::NewTask(Tree, TEXT("Slow"), EBTNodeResult::InProgress, 3);
	UAITestTask* Next = FAITestWorld::NewTask(Tree, TEXT("Next"), EBTNodeResult::InProgress);
	Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Slow, Next });
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	UBehaviorTreeComponent* Component = FAITestWorld::TreeOf(Controller);

	Test.Tick();
	EXPECT_EQ(FAITestState::EventsOf(TEXT("Slow")), (TArray<FString>{ TEXT("Execute"), TEXT("Tick") })) << "a task started in a tick is ticked in it";
	// The asset's nodes are not the ones running: their finishes, like any for a task not running, are ignored.
	Next->FinishLatentTask(*Component, EBTNodeResult::Succeeded);
	// Failed is used so that an accepted call would be visible: the sequence would fail, and the
	// "Finished Succeeded" expected below for Slow would not appear.
	Slow->FinishLatentTask(*Component, EBTNodeResult::Failed);
	Test.Tick(2);
	EXPECT_EQ(FAITestState::Count(TEXT("Slow"), TEXT("Tick")), 3);
	EXPECT_EQ(FAITestState::Count(TEXT("Slow"), TEXT("Finished Succeeded")), 1);
	EXPECT_EQ(FAITestState::Count(TEXT("Next"), TEXT("Execute")), 0) << "the next task waits for the next tick";
	Test.Tick();
	EXPECT_EQ(FAITestState::Count(TEXT("Next"), TEXT("Execute")), 1);

	// The running copy finishes when asked, and the sequence then ends.
	const UBTTaskNode* Running = Component->GetActiveNode();
	ASSERT_NE(Running, nullptr);
	// The cast only gives both sides the same type. The point is identity: the running node is a
	// copy and not the object that was built into the asset.
	EXPECT_NE(Running, static_cast<const UBTTaskNode*>(Next));
	Running->FinishLatentTask(*Component, EBTNodeResult::Succeeded);
	// The second finish carries a different result, so if it were accepted the last journal event
	// would read "Finished Failed".
	Running->FinishLatentTask(*Component, EBTNodeResult::Failed);
	EXPECT_EQ(FAITestState::EventsOf(TEXT("Next")).Last(), TEXT("Finished Succeeded")) << "each task finishes once";
	// The active node is cleared within the finish call itself, as no tick passes between the two.
	EXPECT_EQ(Component->GetActiveNode(), nullptr);
}

TEST(BehaviorTreeFlow, AgentsShareTheWorldsNodesButEachHasItsOwnNodeMemory)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	// Five ticks are more than either agent receives here, so both are still inside Slow when
	// their memories are compared.
	Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { FAITestWorld::NewTask(Tree, TEXT("Slow"), EBTNodeResult::InProgress, 5) });
	AAIController* First = Test.SpawnAgent();
	AAIController* Second = Test.SpawnAgent(FVector(500.f, 0.f, 0.f));
	ASSERT_TRUE(First->RunBehaviorTree(Tree));
	// The first agent gets a head start of two ticks. After the shared third tick its counter must
	// be 3 and the second agent's 1, so memory mixed up between them would show.
	Test.Tick(2);
	ASSERT_TRUE(Second->RunBehaviorTree(Tree));
	Test.Tick();

	UBehaviorTreeComponent* FirstTree = FAITestWorld::TreeOf(First);
	UBehaviorTreeComponent* SecondTree = FAITestWorld::TreeOf(Second);
	const UAITestTask* Shared = Cast<UAITestTask>(FirstTree->GetActiveNode());
	ASSERT_NE(Shared, nullptr);
	EXPECT_EQ(Shared, SecondTree->GetActiveNode()) << "one node object per tree asset and world";
	EXPECT_EQ(Shared->SharedExecutions, 2) << "node data is shared across agents";
	// The task keeps its tick count as an int32 in node memory, so the cast type here must match
	// what the task stores there.
	EXPECT_EQ(*CastInstanceNodeMemory<int32>(FirstTree->GetNodeMemory(Shared)), 3);
	EXPECT_EQ(*CastInstanceNodeMemory<int32>(SecondTree->GetNodeMemory(Shared)), 1) << "node memory is per agent";
}

// State that is not reflected must not leak from one world into the next through an asset that
// both use. Each world therefore has to run its own copy of the nodes, made from the asset.
TEST(BehaviorTreeFlow, UnreflectedNodeDataStartsAgainInTheNextWorld)
{
	// An asset that outlives the worlds, as loaded content does.
	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/AITests/SharedTree"));
	UBehaviorTree* Tree = NewObject<UBehaviorTree>(Package, UBehaviorTree::StaticClass(), FName(TEXT("SharedTree")));
	UAITestTask* Task = NewObject<UAITestTask>(Tree);
	Task->NodeName = TEXT("Counted");
	// A task in progress is still the active node after the tick, which is what lets the loop
	// below fetch the world's copy.
	Task->Result = EBTNodeResult::InProgress;
	UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
	Root->AddChild(Task);
	Tree->RootNode = Root;

	for (int32 Level = 0; Level < 2; ++Level)
	{
		SCOPED_TRACE(Level);
		// The test world is local to the loop body, so it is torn down before the next pass while
		// the tree asset lives on.
		FAITestWorld Test;
		AAIController* Controller = Test.SpawnAgent();
		ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
		Test.Tick();
		const UAITestTask* Copy = Cast<UAITestTask>(FAITestWorld::TreeOf(Controller)->GetActiveNode());
		ASSERT_NE(Copy, nullptr);
		EXPECT_NE(Copy, Task);
		// If the copy or its counter were carried over, the second pass would read 2 here.
		EXPECT_EQ(Copy->SharedExecutions, 1) << "the world's copy starts from the constructor's value";
		EXPECT_EQ(Copy->Result, EBTNodeResult::InProgress) << "and takes the asset's reflected values";
	}
	EXPECT_EQ(Task->SharedExecutions, 0) << "the asset's own node never runs";
}

TEST(BehaviorTreeFlow, ASimpleParallelRunsItsBackgroundWhileTheMainTaskRuns)
{
	struct FCase
	{
		const char* Name;
		EBTParallelMode::Type Mode;
		int32 BackgroundTicks;
		int32 AfterFrame;
		bool bBackgroundAborted;
	};
	// AfterFrame follows from the tick counts. Main ends in tick 2, so After runs in tick 3 when
	// the background is cut off. A background of 3 ticks that is waited for ticks in frames 2, 3
	// and 4, which moves After to frame 5.
	const FCase Cases[] = {
		// Main: executes at tick 1, finishes in its tick 2. Background: starts at tick 2.
		{ "instant background repeats until the main task ends", EBTParallelMode::AbortBackground, 0, 3, false },
		{ "a running background is aborted with the main task", EBTParallelMode::AbortBackground, 3, 3, true },
		{ "the parallel waits for the running background", EBTParallelMode::WaitForBackground, 3, 5, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		// Child order carries meaning: the first child is the main task and the second is the
		// background.
		UBTComposite_SimpleParallel* Parallel = FAITestWorld::NewComposite<UBTComposite_SimpleParallel>(Tree, TEXT("Parallel"),
			{ FAITestWorld::NewTask(Tree, TEXT("Main"), EBTNodeResult::InProgress, 2),
			  FAITestWorld::NewTask(Tree, TEXT("Background"), Case.BackgroundTicks > 0 ? EBTNodeResult::InProgress : EBTNodeResult::Succeeded, Case.BackgroundTicks) });
		Parallel->FinishMode = Case.Mode;
		// After stays in progress, which keeps the root from ending and starting the parallel
		// again.
		Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Parallel, FAITestWorld::NewTask(Tree, TEXT("After"), EBTNodeResult::InProgress) });
		AAIController* Controller = Test.SpawnAgent();
		ASSERT_TRUE(Controller->RunBehaviorTree(Tree));

		EXPECT_EQ(Test.TickUntil(TEXT("After"), TEXT("Execute"), 20), Case.AfterFrame);
		EXPECT_EQ(FAITestState::Count(TEXT("Background"), TEXT("Abort")), Case.bBackgroundAborted ? 1 : 0);
		// Only a lower bound is checked because an instant background may execute more than once
		// while Main is running.
		EXPECT_GE(FAITestState::Count(TEXT("Background"), TEXT("Execute")), 1);
		EXPECT_EQ(FAITestState::Count(TEXT("Main"), TEXT("Finished Succeeded")), 1);
	}
}

TEST(BehaviorTreeFlow, StoppingAbortsTheRunningTaskAndIgnoresLaterResults)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	UAITestService* Service = FAITestWorld::NewNode<UAITestService>(Tree, TEXT("Service"));
	UBTComposite_Sequence* Root = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { FAITestWorld::NewTask(Tree, TEXT("Slow"), EBTNodeResult::InProgress) });
	// The service sits on the root, so it is relevant for as long as the tree runs and its
	// "Ceased" event marks the end of the run.
	Root->AddService(Service);
	Tree->RootNode = Root;
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	Test.Tick(2);
	UBehaviorTreeComponent* Component = FAITestWorld::TreeOf(Controller);
	// The node is fetched before the stop because the late result below has to be sent through it.
	const UBTTaskNode* Running = Component->GetActiveNode();
	ASSERT_NE(Running, nullptr);

	Component->StopTree();
	// Abort and its finish are already in the journal when StopTree returns; no tick is needed for
	// them.
	EXPECT_EQ(FAITestState::EventsOf(TEXT("Slow")), (TArray<FString>{ TEXT("Execute"), TEXT("Tick"), TEXT("Tick"), TEXT("Abort"), TEXT("Finished Aborted") }));
	EXPECT_EQ(FAITestState::EventsOf(TEXT("Service")).Last(), TEXT("Ceased"));
	// The length is taken after the stop's own callbacks, so any later entry, from the late finish
	// or from the five ticks, changes it.
	const int32 JournalLength = FAITestState::Journal().Num();
	Running->FinishLatentTask(*Component, EBTNodeResult::Succeeded);
	Test.Tick(5);
	EXPECT_EQ(FAITestState::Journal().Num(), JournalLength) << "no node callback follows a stop";
	EXPECT_FALSE(Component->IsRunning());
}

TEST(BehaviorTreeFlow, AStopFromInsideTheTreeKeepsItsMemoryUntilTheEndOfTheFrame)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"),
		{ FAITestWorld::NewTask(Tree, TEXT("Quitter")), FAITestWorld::NewTask(Tree, TEXT("Never")) });
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	UBehaviorTreeManager* Manager = UBehaviorTreeManager::GetCurrent(Test.GetWorld());
	// The start value of -1 can be told apart from a real count, so a hook that never ran does not
	// pass as zero releases.
	int32 DeferredInside = -1;
	// The hook runs inside Quitter's execute, with the component's tick still on the call stack.
	// Node memory freed at that moment would be pulled from under code that has yet to return,
	// hence the deferred release.
	FAITestState::OnExecute().Add(TEXT("Quitter"), [&](UBehaviorTreeComponent& OwnerComp)
		{
			// The pool takes the enemy back in the middle of its tree's tick.
			Controller->UnPossess();
			Controller->Destroy();
			DeferredInside = Manager->NumDeferredReleases();
		});
	Test.Tick();
	EXPECT_EQ(DeferredInside, 1) << "the stopped tree's memory waits";
	EXPECT_EQ(Manager->NumDeferredReleases(), 0) << "and is freed in the end-of-frame clean-up";
	// Quitter is built with the default result, a success. It is journalled as aborted because the
	// stop came before that result was returned.
	EXPECT_EQ(FAITestState::EventsOf(TEXT("Quitter")), (TArray<FString>{ TEXT("Execute"), TEXT("Abort"), TEXT("Finished Aborted") }))
		<< "the stop takes effect at once; the task's own result is ignored";
	Test.Tick(3);
	EXPECT_EQ(FAITestState::Count(TEXT("Never"), TEXT("Execute")), 0);
}
