// The checks content loaders run on a tree asset: key selectors resolved against its blackboard, and structure.

#include "AITestWorld.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Composites/BTComposite_SimpleParallel.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Tasks/BTTask_RunEQSQuery.h"
#include "GameFramework/Pawn.h"

#include <gtest/gtest.h>

namespace
{
	// Builds a blackboard of two levels, whose key IDs count through the parent first: Player is
	// 0, then Ammo 1, Label 2, Spot 3 and Anything 4. The tests check some of these numbers, so
	// adding a key in the middle or reordering them breaks the expectations.
	UBlackboardData* MakeBlackboard(FAITestWorld& Test)
	{
		UBlackboardData* Parent = Test.NewBlackboard();
		// The base class is what makes this key acceptable to the query task, which takes objects
		// of type Actor but not any object.
		Parent->AddKey<UBlackboardKeyType_Object>(TEXT("Player"))->BaseClass = AActor::StaticClass();
		UBlackboardData* Asset = Test.NewBlackboard();
		Asset->Parent = Parent;
		Asset->AddKey<UBlackboardKeyType_Int>(TEXT("Ammo"));
		Asset->AddKey<UBlackboardKeyType_Name>(TEXT("Label"));
		Asset->AddKey<UBlackboardKeyType_Vector>(TEXT("Spot"));
		// BaseClass is left unset here, so the key counts as a plain Object and is too wide for
		// the query task.
		Asset->AddKey<UBlackboardKeyType_Object>(TEXT("Anything"));
		return Asset;
	}

	// Makes a query task that selects its key by name alone. The name may be unknown or of the
	// wrong type, since nothing is looked up until the tree is validated.
	UBTTask_RunEQSQuery* QueryTask(UBehaviorTree* Tree, const TCHAR* Key)
	{
		UBTTask_RunEQSQuery* Task = FAITestWorld::NewNode<UBTTask_RunEQSQuery>(Tree, TEXT("Query"));
		Task->BlackboardKey.SelectedKeyName = Key;
		return Task;
	}
}

TEST(BehaviorTreeAsset, KeySelectorsResolveAgainstTheTreesBlackboard)
{
	FAITestWorld Test;
	UBehaviorTree* Tree = Test.NewTree(MakeBlackboard(Test));
	// Spelled in lower case on purpose, while the key is called Player.
	UBTTask_RunEQSQuery* ToPlayer = QueryTask(Tree, TEXT("player"));
	UBTTask_RunEQSQuery* ToSpot = QueryTask(Tree, TEXT("Spot"));
	// The text None turns into the empty name, so this selector counts as unset and not as a key
	// that is missing.
	UBTTask_RunEQSQuery* Unset = QueryTask(Tree, TEXT("None"));
	Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { ToPlayer, ToSpot, Unset });

	TArray<FBehaviorTreeAssetError> Errors;
	// The tree is never run here, so this call is what resolves the selectors. The key IDs and
	// types below have to be read after it.
	EXPECT_TRUE(Tree->Validate(Errors));
	EXPECT_TRUE(Errors.IsEmpty());
	EXPECT_EQ(ToPlayer->BlackboardKey.GetSelectedKeyID(), 0) << "parent keys first, names ignoring case";
	EXPECT_EQ(ToPlayer->BlackboardKey.SelectedKeyType.Get(), UBlackboardKeyType_Object::StaticClass());
	// Player takes 0 in the parent, then Ammo 1 and Label 2, which leaves 3 for Spot.
	EXPECT_EQ(ToSpot->BlackboardKey.GetSelectedKeyID(), 3);
	EXPECT_FALSE(Unset->BlackboardKey.IsSet()) << "an unset selector is valid content and selects nothing";
}

TEST(BehaviorTreeAsset, ValidateNamesTheNodeAndPropertyOfEachProblem)
{
	struct FCase
	{
		const char* Name;
		/** Builds the tree and returns the node the problem should name. */
		TFunction<UObject*(UBehaviorTree&)> Build;
		// Null where the problem is the node as a whole and not one of its properties. The error
		// then carries NAME_None.
		const TCHAR* Property;
		// Looked for anywhere in the message, so the rest of the wording can change without
		// breaking the case.
		const TCHAR* MessagePart;
	};
	// Each case breaks a single rule on an otherwise valid tree, because the loop below accepts
	// exactly one error.
	const FCase Cases[] = {
		{ "an unknown key", [](UBehaviorTree& T) -> UObject* {
			// One letter short of Ammo, so the lookup finds nothing.
			UBTTask_RunEQSQuery* Task = QueryTask(&T, TEXT("Amo"));
			T.RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), { Task });
			return Task; }, TEXT("BlackboardKey"), TEXT("has no key 'Amo'") },
		{ "a key of a type the node does not take", [](UBehaviorTree& T) -> UObject* {
			// The key exists but holds an int, and the message has to list the types that would
			// have been accepted.
			UBTTask_RunEQSQuery* Task = QueryTask(&T, TEXT("Ammo"));
			T.RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), { Task });
			return Task; }, TEXT("BlackboardKey"), TEXT("allowed here: Object (Actor), Vector") },
		{ "an object key of a base class the node does not take", [](UBehaviorTree& T) -> UObject* {
			UBTTask_RunEQSQuery* Task = QueryTask(&T, TEXT("Anything"));
			T.RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), { Task });
			return Task; }, TEXT("BlackboardKey"), TEXT("Object (Object)") },
		{ "a text key under a blackboard condition", [](UBehaviorTree& T) -> UObject* {
			UBTDecorator_Blackboard* Decorator = FAITestWorld::NewNode<UBTDecorator_Blackboard>(&T, TEXT("Condition"));
			// Label is a Name key, a type that this decorator has no comparison for.
			Decorator->BlackboardKey.SelectedKeyName = TEXT("Label");
			UBTComposite_Selector* Root = FAITestWorld::NewComposite<UBTComposite_Selector>(&T, TEXT("Root"), { FAITestWorld::NewTask(&T, TEXT("A")) });
			Root->AddChildDecorator(0, Decorator);
			T.RootNode = Root;
			return Decorator; }, TEXT("BlackboardKey"), TEXT("is Name") },
		{ "a lower-priority abort under a sequence", [](UBehaviorTree& T) -> UObject* {
			UAITestDecorator* Decorator = FAITestWorld::NewNode<UAITestDecorator>(&T, TEXT("Watch"));
			// In a sequence a later child runs after the earlier ones have succeeded, so there is
			// no lower-priority alternative for the condition to interrupt.
			Decorator->FlowAbortMode = EBTFlowAbortMode::LowerPriority;
			UBTComposite_Sequence* Root = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), { FAITestWorld::NewTask(&T, TEXT("A")) });
			Root->AddChildDecorator(0, Decorator);
			T.RootNode = Root;
			return Decorator; }, TEXT("FlowAbortMode"), TEXT("lower-priority") },
		{ "a parallel whose main child is not a task", [](UBehaviorTree& T) -> UObject* {
			// Inner is a composite where the main task belongs. It is also empty, and since a
			// single error is expected, an empty sequence is not reported by itself.
			UBTComposite_SimpleParallel* Parallel = FAITestWorld::NewComposite<UBTComposite_SimpleParallel>(&T, TEXT("Parallel"),
				{ FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Inner"), {}), FAITestWorld::NewTask(&T, TEXT("B")) });
			T.RootNode = Parallel;
			return Parallel; }, TEXT("Children"), TEXT("must be a task") },
		{ "a parallel without a background", [](UBehaviorTree& T) -> UObject* {
			UBTComposite_SimpleParallel* Parallel = FAITestWorld::NewComposite<UBTComposite_SimpleParallel>(&T, TEXT("Parallel"), { FAITestWorld::NewTask(&T, TEXT("A")) });
			T.RootNode = Parallel;
			return Parallel; }, TEXT("Children"), TEXT("main task and a background") },
		{ "an instanced node", [](UBehaviorTree& T) -> UObject* {
			UAITestInstancedTask* Task = FAITestWorld::NewNode<UAITestInstancedTask>(&T, TEXT("Instanced"));
			T.RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), { Task });
			return Task; }, nullptr, TEXT("shared") },
		{ "a node used twice", [](UBehaviorTree& T) -> UObject* {
			UAITestTask* Task = FAITestWorld::NewTask(&T, TEXT("Twice"));
			// The same node object sits in two child slots, and the repeat must yield one error,
			// not one for each slot.
			T.RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), { Task, Task });
			return Task; }, nullptr, TEXT("more than once") },
		{ "a composite inside itself", [](UBehaviorTree& T) -> UObject* {
			UBTComposite_Sequence* Root = FAITestWorld::NewComposite<UBTComposite_Sequence>(&T, TEXT("Root"), {});
			// Makes a cycle. Validate has to notice it and stop instead of descending for ever.
			Root->AddChild(Root);
			T.RootNode = Root;
			return Root; }, nullptr, TEXT("contains itself") },
		{ "no root", [](UBehaviorTree& T) -> UObject* { return &T; }, TEXT("RootNode"), TEXT("no root") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		UBehaviorTree* Tree = Test.NewTree(MakeBlackboard(Test));
		const UObject* Expected = Case.Build(*Tree);
		TArray<FBehaviorTreeAssetError> Errors;
		EXPECT_FALSE(Tree->Validate(Errors));
		// Stops the test here if the list is empty, since the checks below read its first entry.
		ASSERT_EQ(Errors.Num(), 1);
		EXPECT_EQ(Errors[0].Node, Expected);
		EXPECT_EQ(Errors[0].Property, Case.Property ? FName(Case.Property) : NAME_None);
		EXPECT_TRUE(Errors[0].Message.Contains(Case.MessagePart)) << *Errors[0].Message;
	}
}

TEST(BehaviorTreeAsset, ATreeWithoutARootDoesNotStart)
{
	FAITestWorld Test;
	// Neither a blackboard nor a root is set. The run has to fail because of the root, as the
	// logged error shows.
	UBehaviorTree* Tree = Test.NewTree();
	AAIController* Controller = Test.SpawnAgent();
	EXPECT_FALSE(Controller->RunBehaviorTree(Tree));
	EXPECT_TRUE(Test.Level.Log.Contains(ELogVerbosity::Error, TEXT("has no root")));
}
