// The AI controller: running a tree on its blackboard, the tick order, focus and control rotation, and the logic
// stopping when the pawn is let go or the controller destroyed.

#include "AITestWorld.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

#include <gtest/gtest.h>

namespace
{
	/** Selector [ (Ready is set, aborting both ways) Guarded, Idle ], the guarded task with a service. */
	UBehaviorTree* GuardedTree(FAITestWorld& Test)
	{
		UBlackboardData* Blackboard = Test.NewBlackboard();
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Ready"));
		// No node reads Count. It is there for the rerun test, which writes 3 to it and expects 0
		// after the second run.
		Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Count"));
		UBehaviorTree* Tree = Test.NewTree(Blackboard);
		// An InProgress result keeps the task running until something aborts it, so a test can
		// tell which branch is active from the journal.
		UAITestTask* Guarded = FAITestWorld::NewTask(Tree, TEXT("Guarded"), EBTNodeResult::InProgress);
		Guarded->AddService(FAITestWorld::NewNode<UAITestService>(Tree, TEXT("Service")));
		UBTDecorator_Blackboard* Ready = FAITestWorld::NewNode<UBTDecorator_Blackboard>(Tree, TEXT("Ready"));
		// The selector gets a name alone. No test here calls Validate, so the name is matched to a
		// key of the tree's blackboard when the tree is run.
		Ready->BlackboardKey.SelectedKeyName = TEXT("Ready");
		// With Both, turning Ready off while Guarded runs aborts Guarded, and turning it on while
		// Idle runs aborts Idle.
		Ready->FlowAbortMode = EBTFlowAbortMode::Both;
		UBTComposite_Selector* Root = FAITestWorld::NewComposite<UBTComposite_Selector>(Tree, TEXT("Root"),
			{ Guarded, FAITestWorld::NewTask(Tree, TEXT("Idle"), EBTNodeResult::InProgress) });
		// Index 0 is Guarded. Idle has no condition, so the selector falls through to it while
		// Ready is false.
		Root->AddChildDecorator(0, Ready);
		Tree->RootNode = Root;
		return Tree;
	}
}

TEST(AIController, RunBehaviorTreeWithoutATreeCreatesNothing)
{
	FAITestWorld Test;
	AAIController* Controller = Test.SpawnAgent();
	EXPECT_FALSE(Controller->RunBehaviorTree(nullptr));
	// The brain and the blackboard come into being with a successful run, so a refused one has to
	// leave both null.
	EXPECT_EQ(Controller->BrainComponent, nullptr);
	EXPECT_EQ(Controller->GetBlackboardComponent(), nullptr);
}

TEST(AIController, RunBehaviorTreeSetsUpTheBlackboardAndWritesRightAfterItAreSeenByTheFirstSearch)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = GuardedTree(Test);
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	UBlackboardComponent* Blackboard = Controller->GetBlackboardComponent();
	ASSERT_NE(Blackboard, nullptr);
	EXPECT_EQ(Blackboard->GetBlackboardAsset(), Tree->BlackboardAsset);
	EXPECT_EQ(Blackboard->GetBrainComponent(), Controller->BrainComponent);
	EXPECT_TRUE(Controller->BrainComponent->IsRunning());

	// RunBehaviorTree has returned but no task has executed yet, because the first search waits
	// for the tick. Ready is therefore already true when the selector checks Guarded, and Idle
	// never gets a turn.
	Blackboard->SetValueAsBool(TEXT("Ready"), true);
	Test.Tick();
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), 1);
	EXPECT_EQ(FAITestState::Count(TEXT("Idle"), TEXT("Execute")), 0);

	// Running a tree again lays the blackboard out afresh.
	Blackboard->SetValueAsInt(TEXT("Count"), 3);
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	// The pointer comes from the first run and is read after the second, so the component is kept
	// and its values are reset: Count goes from 3 to 0 and Ready from true to false.
	EXPECT_EQ(Blackboard->GetValueAsInt(TEXT("Count")), 0);
	EXPECT_FALSE(Blackboard->GetValueAsBool(TEXT("Ready")));
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), 1) << "the old run stopped first";
}

TEST(AIController, TheTreeTicksBeforeThePawn)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = GuardedTree(Test);
	AAIController* Controller = Test.SpawnAgent(FVector::ZeroVector, nullptr, AAITestPawn::StaticClass());
	Test.Tick();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	// Drops whatever the first tick logged, so the journal holds exactly one frame when it is
	// compared.
	FAITestState::Journal().Empty();
	Test.Tick();
	// Ready was never set, so the search picks Idle. The task is executed and ticked in the same
	// frame, and both come before the pawn's own tick.
	EXPECT_EQ(FAITestState::Journal(), (TArray<FString>{ TEXT("Idle:Execute"), TEXT("Idle:Tick"), TEXT("Pawn:Tick") }));
}

TEST(AIController, LettingThePawnGoStopsTheLogicUnlessToldNotTo)
{
	for (const bool bStop : { true, false })
	{
		SCOPED_TRACE(bStop ? "stops" : "keeps running");
		// A new world for each pass also resets FAITestState, so the counts of the first pass do
		// not leak into the second.
		FAITestWorld Test;
		UBehaviorTree* Tree = GuardedTree(Test);
		AAIController* Controller = Test.SpawnAgent();
		Controller->bStopAILogicOnUnposses = bStop;
		ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
		Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("Ready"), true);
		Test.Tick(2);
		UBlackboardComponent* Blackboard = Controller->GetBlackboardComponent();
		const FBlackboard::FKey Ready = Blackboard->GetKeyID(TEXT("Ready"));
		// Makes sure the Ready decorator is really observing the key. Without this, finding no
		// observers after UnPossess would prove nothing.
		ASSERT_EQ(Blackboard->GetNumObservers(Ready), 1);

		Controller->UnPossess();
		EXPECT_EQ(Controller->BrainComponent->IsRunning(), !bStop);
		EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), bStop ? 1 : 0);
		EXPECT_EQ(FAITestState::Count(TEXT("Service"), TEXT("Ceased")), bStop ? 1 : 0);
		EXPECT_EQ(Blackboard->GetNumObservers(Ready), bStop ? 0 : 1);
		// Turning Ready off would abort Guarded in a live tree and so lengthen the journal. The
		// journal must therefore stay as long as it was when bStop is true, and must grow when it
		// is false.
		const int32 Before = FAITestState::Journal().Num();
		Blackboard->SetValueAsBool(TEXT("Ready"), false);
		Test.Tick(2);
		EXPECT_EQ(FAITestState::Journal().Num() == Before, bStop) << "a stopped tree calls no node";
	}
}

TEST(AIController, DestroyingTheControllerDestroysItsTreeAndBlackboardAndReleasesWhatTheyHeld)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = GuardedTree(Test);
	// The key has to be added before the run, since the component lays out its values from the
	// asset when the tree starts.
	Tree->BlackboardAsset->AddKey<UBlackboardKeyType_String>(TEXT("Note"));
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	UBlackboardComponent* Blackboard = Controller->GetBlackboardComponent();
	Blackboard->SetValueAsString(TEXT("Note"), FString(TEXT("a value long enough to live on the heap, not in the string itself")));
	Blackboard->SetValueAsBool(TEXT("Ready"), true);
	Controller->SetFocalPoint(FVector(0.f, 500.f, 0.f));
	Test.Tick(2);
	// The brain and the key ID are fetched before Destroy because the checks after it still ask
	// about them.
	UBrainComponent* Brain = Controller->BrainComponent;
	const FBlackboard::FKey Ready = Blackboard->GetKeyID(TEXT("Ready"));
	ASSERT_EQ(Blackboard->GetNumObservers(Ready), 1);

	Controller->Destroy();
	EXPECT_TRUE(Brain->IsPendingKill());
	EXPECT_TRUE(Blackboard->IsPendingKill());
	EXPECT_FALSE(Brain->IsRunning());
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), 1);
	// The shells stay until the world goes; what they owned does not.
	EXPECT_EQ(Blackboard->GetNumKeys(), 0);
	// Ready is now an ID without a key behind it, and asking for its observers has to give 0
	// rather than read released memory.
	EXPECT_EQ(Blackboard->GetNumObservers(Ready), 0);
	EXPECT_TRUE(Blackboard->GetValueAsString(TEXT("Note")).IsEmpty());
	EXPECT_FALSE(Blackboard->SetValue<UBlackboardKeyType_Bool>(Ready, false)) << "a released blackboard takes no writes";
	EXPECT_FALSE(FAISystem::IsValidLocation(Controller->GetFocalPoint()));
	// A focus set after destruction must not take hold either, so the focal point stays invalid.
	Controller->SetFocalPoint(FVector(0.f, 500.f, 0.f));
	EXPECT_FALSE(FAISystem::IsValidLocation(Controller->GetFocalPoint()));
	// Nothing is checked after these ticks. They have to pass without reaching into the destroyed
	// tree.
	Test.Tick(2);
}

TEST(AIController, TheControlRotationFollowsTheFocusElseThePawn)
{
	FAITestWorld Test;
	ACharacter* Pawn = nullptr;
	AAIController* Controller = Test.SpawnAgent(FVector::ZeroVector, &Pawn);
	// The agent stands at the origin, so this pawn is 100 ahead and 100 up: looking at it takes a
	// yaw of 0 and a pitch of 45.
	ACharacter* Other = Test.Level.Spawn<ACharacter>(ACharacter::StaticClass(), FVector(100.f, 0.f, 100.f));

	// A point: yaw toward it, no pitch, and the pawn turns with it.
	Controller->SetFocalPoint(FVector(0.f, 500.f, 300.f));
	Test.Tick();
	// The point lies along +Y, hence a yaw of 90. Its height of 300 over a distance of 500 would
	// give a pitch of about 31, but a bare point leaves the pitch at 0.
	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f)) << *Controller->GetControlRotation().ToString();
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 90.f, 1e-3f);

	// A pawn: the view pitches toward it; a higher slot wins.
	Controller->SetFocus(Other, EAIFocusPriority::Gameplay);
	// Set after the Gameplay focus and pointing the other way, at a yaw of -90. If the latest call
	// won instead of the higher slot, the rotation checked below would show it.
	Controller->SetFocalPoint(FVector(0.f, -500.f, 0.f), EAIFocusPriority::Default);
	Test.Tick();
	EXPECT_EQ(Controller->GetFocusActor(), Other);
	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(45.f, 0.f, 0.f), 1e-3f)) << *Controller->GetControlRotation().ToString();

	// Without a focus, a rotation game code sets stays.
	Controller->ClearFocus(EAIFocusPriority::Gameplay);
	// Both slots have to be cleared, or the point left in Default would turn the pawn away from
	// the yaw of 30 set next.
	Controller->ClearFocus(EAIFocusPriority::Default);
	Pawn->SetActorRotation(FRotator(0.f, 30.f, 0.f));
	Test.Tick(2);
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 30.f, 1e-3f);
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 30.f, 1e-3f);
	EXPECT_FALSE(FAISystem::IsValidLocation(Controller->GetFocalPoint()));
}
