// Decorators: conditions on entry, observers that abort their own branch or lower-priority ones from inside the
// blackboard write, requests that merge to the highest priority, and the engine's blackboard decorators.

#include "AITestWorld.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Decorators/BTDecorator_CompareBBEntries.h"

#include <gtest/gtest.h>

namespace
{
	/** A blackboard with one key of each type the tests use. */
	UBlackboardData* MakeBlackboard(FAITestWorld& Test)
	{
		UBlackboardData* Blackboard = Test.NewBlackboard();
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Flag"));
		// Alert and Alarm serve the merging test, which needs two conditions that can be switched
		// separately.
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Alert"));
		Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Alarm"));
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"));
		// The keys whose names begin with Other pair up with a key of the same type, so that the
		// comparing decorator has two entries to read.
		Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("OtherTarget"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("Spot"));
		Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("OtherSpot"));
		Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Count"));
		Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("OtherCount"));
		Blackboard->AddKey<UBlackboardKeyType_Float>(TEXT("Range"));
		// The enum merely gives the key a type to refer to. The test that uses State writes and
		// compares the raw value 2.
		Blackboard->AddKey<UBlackboardKeyType_Enum>(TEXT("State"))->EnumType = StaticEnum<EBTNodeResult::Type>();
		return Blackboard;
	}

	// Makes a blackboard condition on the named key and leaves its operation and values at their
	// defaults, for the test to change before the tree starts. It is not attached to anything yet;
	// that is done by FGuardedTree or by the test itself.
	UBTDecorator_Blackboard* KeyDecorator(UBehaviorTree* Tree, const TCHAR* Key, EBTFlowAbortMode::Type Mode)
	{
		UBTDecorator_Blackboard* Decorator = FAITestWorld::NewNode<UBTDecorator_Blackboard>(Tree, TEXT("Condition"));
		Decorator->BlackboardKey.SelectedKeyName = Key;
		Decorator->FlowAbortMode = Mode;
		return Decorator;
	}

	/** Selector [ (Decorator) Guarded, Fallback ], both tasks running until aborted; the agent starts the tree. */
	struct FGuardedTree
	{
		// Completes the tree around the decorator and starts it. No task has executed when the
		// constructor returns, since the first search waits for a tick, so a test can still write
		// the blackboard to decide which branch starts. Changes to the decorator have to be made
		// before this.
		FGuardedTree(FAITestWorld& Test, UBTDecorator* Decorator, UBlackboardData* BlackboardAsset, bool bGuardedIgnoresRestart = false)
		{
			// The tree is taken from the decorator's outer, so the decorator must have been made
			// with NewNode on that tree.
			Tree = Decorator->GetTypedOuter<UBehaviorTree>();
			Tree->BlackboardAsset = BlackboardAsset;
			UAITestTask* Guarded = FAITestWorld::NewTask(Tree, TEXT("Guarded"), EBTNodeResult::InProgress);
			// When set, a search that selects Guarded again while it is running leaves it alone
			// instead of restarting it.
			Guarded->bIgnoreRestartSelf = bGuardedIgnoresRestart;
			UBTComposite_Selector* Root = FAITestWorld::NewComposite<UBTComposite_Selector>(Tree, TEXT("Root"),
				{ Guarded, FAITestWorld::NewTask(Tree, TEXT("Fallback"), EBTNodeResult::InProgress) });
			// Guarded is child 0. Fallback has no condition and so runs whenever the decorator
			// refuses entry.
			Root->AddChildDecorator(0, Decorator);
			Tree->RootNode = Root;
			Controller = Test.SpawnAgent();
			// A fatal assertion cannot be used in a constructor, as it returns from the function,
			// so a failed start is recorded and construction goes on.
			EXPECT_TRUE(Controller->RunBehaviorTree(Tree));
			Blackboard = Controller->GetBlackboardComponent();
		}
		UBehaviorTree* Tree = nullptr;
		AAIController* Controller = nullptr;
		// The component created by the run, not the asset handed to the constructor.
		UBlackboardComponent* Blackboard = nullptr;
	};
}

TEST(BehaviorTreeDecorator, BlackboardConditionsAreCheckedOnEntry)
{
	struct FCase
	{
		const char* Name;
		const TCHAR* Key;
		// Called once the tree has been started but before its first search. Null leaves the key
		// as it was laid out. The object is something to store in object keys.
		TFunction<void(UBlackboardComponent&, UObject*)> Write;
		// Called before the tree starts. Null keeps the decorator's defaults, which for bool,
		// object and vector keys means testing that the key is set.
		TFunction<void(UBTDecorator_Blackboard&)> Setup;
		bool bPasses;
	};
	// The number cases sit on the boundary: 3 is not greater than 3, while 2.5 is at most 2.5. The
	// last two cases belong together: without a key the raw condition is false, so the plain
	// decorator refuses entry and the inverted one allows it.
	const FCase Cases[] = {
		{ "bool set", TEXT("Flag"), [](UBlackboardComponent& B, UObject*) { B.SetValueAsBool(TEXT("Flag"), true); }, nullptr, true },
		{ "bool not set", TEXT("Flag"), nullptr, nullptr, false },
		{ "bool not set, tested for not set", TEXT("Flag"), nullptr, [](UBTDecorator_Blackboard& D) { D.BasicOperation = EBasicKeyOperation::NotSet; }, true },
		{ "object set", TEXT("Target"), [](UBlackboardComponent& B, UObject* O) { B.SetValueAsObject(TEXT("Target"), O); }, nullptr, true },
		{ "object unset", TEXT("Target"), nullptr, nullptr, false },
		{ "vector set", TEXT("Spot"), [](UBlackboardComponent& B, UObject*) { B.SetValueAsVector(TEXT("Spot"), FVector(1.f, 2.f, 3.f)); }, nullptr, true },
		{ "vector unset", TEXT("Spot"), nullptr, nullptr, false },
		{ "int greater passes", TEXT("Count"), [](UBlackboardComponent& B, UObject*) { B.SetValueAsInt(TEXT("Count"), 5); },
		  [](UBTDecorator_Blackboard& D) { D.ArithmeticOperation = EArithmeticKeyOperation::Greater; D.IntValue = 3; }, true },
		{ "int greater fails", TEXT("Count"), [](UBlackboardComponent& B, UObject*) { B.SetValueAsInt(TEXT("Count"), 3); },
		  [](UBTDecorator_Blackboard& D) { D.ArithmeticOperation = EArithmeticKeyOperation::Greater; D.IntValue = 3; }, false },
		{ "float at most", TEXT("Range"), [](UBlackboardComponent& B, UObject*) { B.SetValueAsFloat(TEXT("Range"), 2.5f); },
		  [](UBTDecorator_Blackboard& D) { D.ArithmeticOperation = EArithmeticKeyOperation::LessOrEqual; D.FloatValue = 2.5f; }, true },
		{ "enum equal", TEXT("State"), [](UBlackboardComponent& B, UObject*) { B.SetValueAsEnum(TEXT("State"), 2); },
		  [](UBTDecorator_Blackboard& D) { D.IntValue = 2; }, true },
		{ "inversed", TEXT("Flag"), nullptr, [](UBTDecorator_Blackboard& D) { D.bInverseCondition = true; }, true },
		{ "no key selected fails", TEXT("None"), nullptr, nullptr, false },
		{ "an unresolved key is a false raw condition, which inversion turns", TEXT("None"), nullptr, [](UBTDecorator_Blackboard& D) { D.bInverseCondition = true; }, true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		// With the abort mode None there is no observer to interfere, so the outcome comes from
		// the check on entry alone.
		UBTDecorator_Blackboard* Decorator = KeyDecorator(Tree, Case.Key, EBTFlowAbortMode::None);
		if (Case.Setup)
		{
			Case.Setup(*Decorator);
		}
		// This starts the tree, so Setup has to come before it and Write after it.
		FGuardedTree Guarded(Test, Decorator, MakeBlackboard(Test));
		if (Case.Write)
		{
			Case.Write(*Guarded.Blackboard, Guarded.Controller);
		}
		Test.Tick();
		EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), Case.bPasses ? 1 : 0);
		// The mirror image of the check above: exactly one of the two tasks starts, so a refused
		// entry must lead to Fallback and not to an idle tree.
		EXPECT_EQ(FAITestState::Count(TEXT("Fallback"), TEXT("Execute")), Case.bPasses ? 0 : 1);
	}
}

TEST(BehaviorTreeDecorator, ObserversAbortTheirOwnBranchOrLowerPrioritiesAtTheNextTick)
{
	struct FCase
	{
		const char* Name;
		EBTFlowAbortMode::Type Mode;
		// The key's value at the first search, which picks the starting branch: true starts
		// Guarded, false starts Fallback.
		bool bStartSet;
		/** The task running after the key flips and one tick passes. */
		const TCHAR* RunningAfter;
		// The task the flip should interrupt, or null if the flip should request nothing.
		const TCHAR* Aborted;
	};
	// What matters is which branch is running when the key flips. With LowerPriority and a start
	// of false, Fallback is running; the flip to true lets Guarded in, so Fallback is aborted.
	// With Self and the same start, Guarded is not running, so the flip changes nothing and
	// Fallback goes on.
	const FCase Cases[] = {
		{ "self: the condition turning false aborts the branch", EBTFlowAbortMode::Self, true, TEXT("Fallback"), TEXT("Guarded") },
		{ "self does not watch lower priorities", EBTFlowAbortMode::Self, false, TEXT("Fallback"), nullptr },
		{ "lower priority: turning true aborts the lower branch", EBTFlowAbortMode::LowerPriority, false, TEXT("Guarded"), TEXT("Fallback") },
		{ "lower priority does not abort its own branch", EBTFlowAbortMode::LowerPriority, true, TEXT("Guarded"), nullptr },
		{ "both, from the guarded branch", EBTFlowAbortMode::Both, true, TEXT("Fallback"), TEXT("Guarded") },
		{ "both, from the lower branch", EBTFlowAbortMode::Both, false, TEXT("Guarded"), TEXT("Fallback") },
		{ "none never aborts", EBTFlowAbortMode::None, true, TEXT("Guarded"), nullptr },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		FGuardedTree Guarded(Test, KeyDecorator(Tree, TEXT("Flag"), Case.Mode), MakeBlackboard(Test));
		// Has to come before the first tick, or the first search would see the key unset in each
		// case.
		Guarded.Blackboard->SetValueAsBool(TEXT("Flag"), Case.bStartSet);
		Test.Tick(2);
		UBehaviorTreeComponent* Component = FAITestWorld::TreeOf(Guarded.Controller);
		// Nothing may be waiting before the flip, so that a request found after it can only have
		// come from the write.
		ASSERT_FALSE(Component->HasPendingExecution());

		Guarded.Blackboard->SetValueAsBool(TEXT("Flag"), !Case.bStartSet);
		// Checked before any tick. The write has already queued the request, but the abort itself
		// is carried out by the tick below.
		EXPECT_EQ(Component->HasPendingExecution(), Case.Aborted != nullptr) << "the observer runs inside the write";
		Test.Tick();
		// If no node is active, an empty string is compared, which fails the check instead of
		// dereferencing null.
		EXPECT_EQ(Component->GetActiveNode() ? Component->GetActiveNode()->GetNodeName() : FString(), FString(Case.RunningAfter));
		if (Case.Aborted)
		{
			EXPECT_EQ(FAITestState::Count(Case.Aborted, TEXT("Abort")), 1);
		}
	}
}

TEST(BehaviorTreeDecorator, AConditionThatTurnsBackBeforeTheTickAbortsNothing)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree();
	FGuardedTree Guarded(Test, KeyDecorator(Tree, TEXT("Flag"), EBTFlowAbortMode::Self), MakeBlackboard(Test));
	Guarded.Blackboard->SetValueAsBool(TEXT("Flag"), true);
	Test.Tick(2);
	// This write asks for Guarded to be aborted, and the next one makes its condition true again.
	// No tick may come between them, as it would carry out the abort.
	Guarded.Blackboard->SetValueAsBool(TEXT("Flag"), false);
	Guarded.Blackboard->SetValueAsBool(TEXT("Flag"), true);
	Test.Tick(2);
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), 0);
	// Still the single start from the first search, which rules out a restart as well as an abort.
	EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), 1);
}

TEST(BehaviorTreeDecorator, ValueChangeObserversRestartTheirRunningBranch)
{
	struct FCase
	{
		const char* Name;
		// Whether the observer reacts to each new value of the key or only to a new result of the
		// condition.
		EBTBlackboardRestart::Type Notify;
		bool bIgnoreRestartSelf;
		bool bRestarted;
	};
	// Count goes from 1 to 2, and both pass the condition. The value changes while the result
	// stays true, which is exactly where the two notify modes differ.
	const FCase Cases[] = {
		{ "on value change: restarted", EBTBlackboardRestart::ValueChange, false, true },
		{ "on result change: left running", EBTBlackboardRestart::ResultChange, false, false },
		{ "a task that ignores restarts of itself keeps running", EBTBlackboardRestart::ValueChange, true, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		UBTDecorator_Blackboard* Decorator = KeyDecorator(Tree, TEXT("Count"), EBTFlowAbortMode::Self);
		// IntValue stays at its default, which both 1 and 2 exceed.
		Decorator->ArithmeticOperation = EArithmeticKeyOperation::Greater;
		Decorator->NotifyObserver = Case.Notify;
		FGuardedTree Guarded(Test, Decorator, MakeBlackboard(Test), Case.bIgnoreRestartSelf);
		// Written before the first tick, so that Guarded is the branch that starts.
		Guarded.Blackboard->SetValueAsInt(TEXT("Count"), 1);
		Test.Tick(2);
		Guarded.Blackboard->SetValueAsInt(TEXT("Count"), 2);
		Test.Tick();
		// In the last case the request is made all the same. It is the task's own flag that keeps
		// the search from aborting it.
		EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), Case.bRestarted ? 1 : 0);
		EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), Case.bRestarted ? 2 : 1) << "a search that re-selects the running task restarts it";
		// The request has to be used up even when the search ends with the same task left running.
		// Otherwise the tree would keep searching.
		EXPECT_FALSE(FAITestWorld::TreeOf(Guarded.Controller)->HasPendingExecution());
	}
}

TEST(BehaviorTreeDecorator, RequestsMadeBeforeATickMergeAndTheHighestPriorityWins)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree(MakeBlackboard(Test));
	UBTComposite_Selector* Root = FAITestWorld::NewComposite<UBTComposite_Selector>(Tree, TEXT("Root"),
		{ FAITestWorld::NewTask(Tree, TEXT("First"), EBTNodeResult::InProgress), FAITestWorld::NewTask(Tree, TEXT("Second"), EBTNodeResult::InProgress),
		  FAITestWorld::NewTask(Tree, TEXT("Third"), EBTNodeResult::InProgress) });
	// Alert guards First and Alarm guards Second. Third has no condition and runs while both keys
	// are unset.
	Root->AddChildDecorator(0, KeyDecorator(Tree, TEXT("Alert"), EBTFlowAbortMode::LowerPriority));
	Root->AddChildDecorator(1, KeyDecorator(Tree, TEXT("Alarm"), EBTFlowAbortMode::LowerPriority));
	Tree->RootNode = Root;
	AAIController* Controller = Test.SpawnAgent();
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	Test.Tick(2);
	// Third has to be the running task, because these decorators abort only branches of lower
	// priority than their own.
	ASSERT_EQ(FAITestWorld::TreeOf(Controller)->GetActiveNode()->GetNodeName(), TEXT("Third"));

	// The lower-priority request comes first; the higher one replaces it.
	Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("Alarm"), true);
	// The write to Alarm has asked for a search from Second. This one asks for a search from
	// First, which stands higher. Both requests wait for the same tick, so there must be no tick
	// between the writes.
	Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("Alert"), true);
	Test.Tick();
	EXPECT_EQ(FAITestWorld::TreeOf(Controller)->GetActiveNode()->GetNodeName(), TEXT("First"));
	// The two requests are merged, not carried out in turn, so Second is never started on the way
	// to First.
	EXPECT_EQ(FAITestState::Count(TEXT("Second"), TEXT("Execute")), 0);
}

TEST(BehaviorTreeDecorator, CompareBlackboardEntriesComparesKeysOfOneType)
{
	struct FCase
	{
		const char* Name;
		const TCHAR* KeyA;
		const TCHAR* KeyB;
		EBlackBoardEntryComparison::Type Operator;
		// Called between the start of the tree and its first search. Null leaves both keys as they
		// were laid out.
		TFunction<void(UBlackboardComponent&, UObject*)> Write;
		bool bPasses;
	};
	// NotEqual is not simply the opposite of Equal: with keys of different types, or with one
	// unresolved, both operators refuse entry. In the vector case Z differs by 0.00005, which is
	// within the tolerance of 0.0001. In the object case the keys hold the controller and the
	// blackboard component, two different objects.
	const FCase Cases[] = {
		{ "equal ints", TEXT("Count"), TEXT("OtherCount"), EBlackBoardEntryComparison::Equal, [](UBlackboardComponent& B, UObject*) { B.SetValueAsInt(TEXT("Count"), 4); B.SetValueAsInt(TEXT("OtherCount"), 4); }, true },
		{ "different ints, not equal", TEXT("Count"), TEXT("OtherCount"), EBlackBoardEntryComparison::NotEqual, [](UBlackboardComponent& B, UObject*) { B.SetValueAsInt(TEXT("Count"), 4); }, true },
		{ "different types are never equal", TEXT("Count"), TEXT("Range"), EBlackBoardEntryComparison::Equal, nullptr, false },
		{ "different types are not unequal either", TEXT("Count"), TEXT("Range"), EBlackBoardEntryComparison::NotEqual, nullptr, false },
		{ "an unresolved key gives false", TEXT("Count"), TEXT("None"), EBlackBoardEntryComparison::NotEqual, nullptr, false },
		{ "vectors within 1e-4 are equal", TEXT("Spot"), TEXT("OtherSpot"), EBlackBoardEntryComparison::Equal,
		  [](UBlackboardComponent& B, UObject*) { B.SetValueAsVector(TEXT("Spot"), FVector(1.f, 2.f, 3.f)); B.SetValueAsVector(TEXT("OtherSpot"), FVector(1.f, 2.f, 3.00005f)); }, true },
		{ "two unset vectors are equal", TEXT("Spot"), TEXT("OtherSpot"), EBlackBoardEntryComparison::Equal, nullptr, true },
		{ "objects compare by identity", TEXT("Target"), TEXT("OtherTarget"), EBlackBoardEntryComparison::Equal,
		  [](UBlackboardComponent& B, UObject* O) { B.SetValueAsObject(TEXT("Target"), O); B.SetValueAsObject(TEXT("OtherTarget"), &B); }, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		UBTDecorator_CompareBBEntries* Decorator = FAITestWorld::NewNode<UBTDecorator_CompareBBEntries>(Tree, TEXT("Compare"));
		// Both keys are given by name, and None selects nothing.
		Decorator->BlackboardKeyA.SelectedKeyName = Case.KeyA;
		Decorator->BlackboardKeyB.SelectedKeyName = Case.KeyB;
		Decorator->Operator = Case.Operator;
		// The abort mode is not set, as these cases look at the check on entry alone.
		FGuardedTree Guarded(Test, Decorator, MakeBlackboard(Test));
		if (Case.Write)
		{
			Case.Write(*Guarded.Blackboard, Guarded.Controller);
		}
		Test.Tick();
		EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), Case.bPasses ? 1 : 0);
	}
}

TEST(BehaviorTreeDecorator, CompareBlackboardEntriesWatchesBothKeys)
{
	// Each key is changed alone in a tree of its own, so an observer missing on either side shows
	// up.
	for (const TCHAR* Changed : { TEXT("Count"), TEXT("OtherCount") })
	{
		SCOPED_TRACE(Changed);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree();
		UBTDecorator_CompareBBEntries* Decorator = FAITestWorld::NewNode<UBTDecorator_CompareBBEntries>(Tree, TEXT("Compare"));
		Decorator->BlackboardKeyA.SelectedKeyName = TEXT("Count");
		Decorator->BlackboardKeyB.SelectedKeyName = TEXT("OtherCount");
		// The operator keeps its default, under which two keys that were never written pass, so
		// Guarded starts without any write.
		Decorator->FlowAbortMode = EBTFlowAbortMode::Self;
		FGuardedTree Guarded(Test, Decorator, MakeBlackboard(Test));
		Test.Tick(2);
		// The abort below means nothing unless Guarded is the task that started.
		ASSERT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Execute")), 1);
		// One key becomes 7 while the other keeps its initial value, so the entries no longer
		// match and the observer on the changed key has to ask for the abort.
		Guarded.Blackboard->SetValueAsInt(Changed, 7);
		Test.Tick();
		EXPECT_EQ(FAITestState::Count(TEXT("Guarded"), TEXT("Abort")), 1);
	}
}
