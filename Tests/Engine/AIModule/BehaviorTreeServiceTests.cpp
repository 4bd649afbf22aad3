// Services: their interval, drawn when they become relevant, TickNode once it runs out, the base TickNode arming
// the next one, and relevance kept across a search that leaves and re-enters their node.

#include "AITestWorld.h"

#include <gtest/gtest.h>

namespace
{
	/** The frames (from the start) at which the service's TickNode ran during the given number of frames. */
	TArray<int32> TickFrames(FAITestWorld& Test, const FString& Service, int32 Frames)
	{
		TArray<int32> Result;
		int32 Seen = 0;
		for (int32 Frame = 1; Frame <= Frames; ++Frame)
		{
			Test.Tick();
			int32 Count = 0;
			for (const FString& Event : FAITestState::EventsOf(Service))
			{
				Count += Event.StartsWith(TEXT("TickNode")) ? 1 : 0;
			}
			for (; Seen < Count; ++Seen)
			{
				Result.Add(Frame);
			}
		}
		return Result;
	}

	/** A tree whose root runs a task that never ends, with the service on the task. */
	UAITestService* TreeWithServiceOnTask(FAITestWorld& Test, UBehaviorTree*& OutTree)
	{
		OutTree = Test.NewTree();
		UAITestTask* Task = FAITestWorld::NewTask(OutTree, TEXT("Forever"), EBTNodeResult::InProgress);
		UAITestService* Service = FAITestWorld::NewNode<UAITestService>(OutTree, TEXT("Service"));
		Task->AddService(Service);
		OutTree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(OutTree, TEXT("Root"), { Task });
		return Service;
	}

	/** Root: Sequence [Short (service), Other]; Short ends after 5 ticks, long before the service's interval. The
	 *  agent runs it with the longest interval drawn. */
	void RunShortTaskWithService(FAITestWorld& Test, bool bRestartTimerOnEachActivation)
	{
		Test.UseScriptedRandom();
		Test.Scripted.Push(32767);
		UBehaviorTree* Tree = Test.NewTree();
		UAITestTask* Short = FAITestWorld::NewTask(Tree, TEXT("Short"), EBTNodeResult::InProgress, 5);
		UAITestService* Service = FAITestWorld::NewNode<UAITestService>(Tree, TEXT("Service"));
		Service->bRestartTimerOnEachActivation = bRestartTimerOnEachActivation;
		Short->AddService(Service);
		Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Short, FAITestWorld::NewTask(Tree, TEXT("Other")) });
		ASSERT_TRUE(Test.SpawnAgent()->RunBehaviorTree(Tree));
	}
}

TEST(BehaviorTreeService, FirstTickComesOneIntervalAfterActivationThenEveryTickUnlessTheBaseRearms)
{
	struct FCase
	{
		const char* Name;
		int32 Draw;
		bool bCallBase;
		/** The first TickNode's frame (activation is at frame 1; one frame later is allowed at exact boundaries). */
		int32 FirstFrame;
		/** Frames between later calls. */
		int32 Period;
	};
	const FCase Cases[] = {
		{ "shortest interval, not re-armed: then every tick", 0, false, 37, 1 },
		{ "longest interval, not re-armed", 32767, false, 55, 1 },
		{ "re-armed by the base TickNode", 0, true, 37, 36 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		Test.UseScriptedRandom();
		Test.Scripted.Push(Case.Draw);
		UBehaviorTree* Tree = nullptr;
		TreeWithServiceOnTask(Test, Tree)->bCallBaseTick = Case.bCallBase;
		ASSERT_TRUE(Test.SpawnAgent()->RunBehaviorTree(Tree));

		const TArray<int32> Frames = TickFrames(Test, TEXT("Service"), Case.FirstFrame + 3 * Case.Period + 1);
		ASSERT_GE(Frames.Num(), 3);
		EXPECT_GE(Frames[0], Case.FirstFrame);
		EXPECT_LE(Frames[0], Case.FirstFrame + 1);
		EXPECT_NEAR(Frames[1] - Frames[0], Case.Period, 1);
		EXPECT_NEAR(Frames[2] - Frames[1], Case.Period, 1);
	}
}

TEST(BehaviorTreeService, TickNodeGetsTheTimeGatheredSinceItsLastCall)
{
	FAITestWorld Test;
	Test.UseScriptedRandom();
	Test.Scripted.Push(0);
	UBehaviorTree* Tree = nullptr;
	TreeWithServiceOnTask(Test, Tree);
	ASSERT_TRUE(Test.SpawnAgent()->RunBehaviorTree(Tree));
	TickFrames(Test, TEXT("Service"), 40);
	const TArray<FString> Events = FAITestState::EventsOf(TEXT("Service"));
	ASSERT_GE(Events.Num(), 3);
	EXPECT_EQ(Events[0], TEXT("Relevant"));
	float First = 0.f;
	float Second = 0.f;
	ASSERT_EQ(std::sscanf(*Events[1], "TickNode %f", &First), 1);
	ASSERT_EQ(std::sscanf(*Events[2], "TickNode %f", &Second), 1);
	EXPECT_NEAR(First, 0.4f, FTestWorld::FrameSeconds + 1e-3f) << "the whole first interval";
	EXPECT_NEAR(Second, FTestWorld::FrameSeconds, 1e-4f) << "then one frame";
}

TEST(BehaviorTreeService, AnIntervalLeftOverSurvivesDeactivationAndIsNotDrawnAgain)
{
	FAITestWorld Test;
	RunShortTaskWithService(Test, false);
	Test.Tick(9);
	EXPECT_EQ(FAITestState::Count(TEXT("Service"), TEXT("Relevant")), 2) << "active again after the root restarted";
	EXPECT_EQ(FAITestState::Count(TEXT("Service"), TEXT("Ceased")), 1);
	EXPECT_EQ(Test.Scripted.GetDrawCount(), 1) << "time was left, so no new interval";
	// The 0.6 s (54 frames) only run down while Short runs, 5 frames in every 7: the first call comes near frame 75,
	// where an interval drawn again at each activation would never run out.
	const TArray<int32> Frames = TickFrames(Test, TEXT("Service"), 120);
	ASSERT_FALSE(Frames.IsEmpty());
	EXPECT_NEAR(Frames[0] + 9, 75, 2);
}

TEST(BehaviorTreeService, ARestartedTimerIsDrawnAtEveryActivation)
{
	FAITestWorld Test;
	RunShortTaskWithService(Test, true);
	Test.Tick(9);
	EXPECT_EQ(Test.Scripted.GetDrawCount(), 2);
}

TEST(BehaviorTreeService, AServiceStaysRelevantWhileASearchLeavesAndReentersItsNode)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	UAITestService* Service = FAITestWorld::NewNode<UAITestService>(Tree, TEXT("Service"));
	Service->bCallTickOnSearchStart = true;
	// The inner sequence holds the service; moving from A to B stays inside it.
	UBTComposite_Sequence* Inner = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Inner"),
		{ FAITestWorld::NewTask(Tree, TEXT("A")), FAITestWorld::NewTask(Tree, TEXT("B"), EBTNodeResult::InProgress) });
	Inner->AddService(Service);
	Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Inner });
	ASSERT_TRUE(Test.SpawnAgent()->RunBehaviorTree(Tree));
	Test.Tick(3);

	EXPECT_EQ(FAITestState::EventsOf(TEXT("Service")), (TArray<FString>{ TEXT("TickNode 0.0000"), TEXT("Relevant") }))
		<< "ticked once as the search entered its composite, then relevant without a break";
}
