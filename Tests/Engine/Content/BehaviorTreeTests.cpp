// Behaviour-tree assets from content: nested composites, decorators on child links, services on composites and
// tasks, node classes native and from data classes, property values and key selectors resolved by name; a loaded
// tree running; and the errors of bad tree files.

#include "AssetTestSupport.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Decorators/BTDecorator_CompareBBEntries.h"
#include "BehaviorTree/Tasks/BTTask_RunEQSQuery.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "ContentTestProject.h"
#include "Engine/AIModule/AITestWorld.h"
#include "EnvironmentQuery/EnvQuery.h"

#include <gtest/gtest.h>

namespace
{
	// Assets under /Game/AI are loaded by path and checked in three ways: node by node without
	// running, ticked on an agent in a test world, and as broken JSON that must be refused with an
	// exact position. The fixture activates the content test project before each test, since the
	// paths resolve against it. The first two tests share one tree asset, so the numbers checked
	// on its nodes explain what the agent does later: the value 5 on the first decorator is the
	// value the running test writes to leave the resting branch.
	class BehaviorTreeAssets : public ::testing::Test
	{
	protected:
		// Runs before each test, because the project is a singleton that other suites activate
		// too; no test relies on an earlier one having done it.
		void SetUp() override { FContentTestProject::Get().Activate(); }
	};
}

TEST_F(BehaviorTreeAssets, ATreeHoldsItsNodesWithTheirValuesAndResolvedKeys)
{
	// ASSERT ends the test on a failed load, since everything below dereferences the tree.
	UBehaviorTree* Tree = LoadAsset<UBehaviorTree>(TEXT("/Game/AI/BT_Agent"));
	ASSERT_NE(Tree, nullptr);
	// Pointers are compared, not contents: loading the same path again must give the very object
	// the tree refers to.
	EXPECT_EQ(Tree->BlackboardAsset, LoadAsset<UBlackboardData>(TEXT("/Game/AI/BB_Agent")));

	UBTCompositeNode* Root = Tree->RootNode;
	// Both halves are needed: the null test protects IsA, and the assertion as a whole protects
	// the reads through Root below.
	ASSERT_TRUE(Root && Root->IsA<UBTComposite_Selector>());
	EXPECT_EQ(Root->NodeName, FString("Root"));
	EXPECT_EQ(Root->GetOuter(), Tree) << "nodes belong to their tree";
	// Counts are asserted before an element is indexed, here and below, so a short array ends the
	// test instead of being read out of range.
	ASSERT_EQ(Root->Services.Num(), 1);
	EXPECT_EQ(Root->Services[0]->GetNodeName(), FString("Watch"));
	EXPECT_FLOAT_EQ(Root->Services[0]->Interval, 0.25f);
	ASSERT_EQ(Root->GetChildrenNum(), 2);

	// The guarded sequence: two decorators on its link, in order, and two tasks.
	const FBTCompositeChild& FleeLink = Root->Children[0];
	// A child link carries either ChildComposite or ChildTask. The decorators belong to the link,
	// not to the child node, which is why they are read from FleeLink.
	ASSERT_TRUE(FleeLink.ChildComposite && FleeLink.ChildComposite->IsA<UBTComposite_Sequence>());
	// The order is part of the check: index 0 must cast to the blackboard condition and index 1 to
	// the comparison of two entries.
	ASSERT_EQ(FleeLink.Decorators.Num(), 2);
	const UBTDecorator_Blackboard* IsAngry = Cast<UBTDecorator_Blackboard>(FleeLink.Decorators[0]);
	ASSERT_NE(IsAngry, nullptr);
	// The number the condition compares its key with. The running test writes the same 5 to Mood
	// to make the condition pass.
	EXPECT_EQ(IsAngry->IntValue, 5);
	// LowerPriority lets this condition interrupt branches to the right of its own. Without it the
	// resting task would run to its end after the mood changed.
	EXPECT_EQ(IsAngry->GetFlowAbortMode(), EBTFlowAbortMode::LowerPriority);
	EXPECT_EQ(IsAngry->NotifyObserver, EBTBlackboardRestart::ResultChange) << "values left out keep the class's";
	// IDs are numbered along the parent chain. The parent has two keys, so they take 0 and 1, and
	// 1 is the second inherited key.
	EXPECT_EQ(IsAngry->BlackboardKey.GetSelectedKeyID(), 1) << "keys resolve by name, ignoring case, parents' keys first";
	const UBTDecorator_CompareBBEntries* Compare = Cast<UBTDecorator_CompareBBEntries>(FleeLink.Decorators[1]);
	ASSERT_NE(Compare, nullptr);
	EXPECT_EQ(Compare->BlackboardKeyA.GetSelectedKeyName(), FName("Player"));
	// The blackboard has eleven keys with IDs 0 to 10, so this is the last one: two inherited
	// keys, then the ninth of the asset's own.
	EXPECT_EQ(Compare->BlackboardKeyB.GetSelectedKeyID(), 10);

	const UBTCompositeNode* Flee = FleeLink.ChildComposite;
	ASSERT_EQ(Flee->GetChildrenNum(), 2);
	const UBTTaskNode* Strike = Flee->Children[0].ChildTask;
	ASSERT_TRUE(Strike && Strike->IsA<UAITestTask>());
	ASSERT_EQ(Strike->Services.Num(), 1) << "tasks carry services too";
	EXPECT_EQ(Strike->Services[0]->GetNodeName(), FString("Aim"));
	const UBTTask_RunEQSQuery* FindSpot = Cast<UBTTask_RunEQSQuery>(Flee->Children[1].ChildTask);
	ASSERT_NE(FindSpot, nullptr);
	// Same identity check as for the blackboard: the path in the node's value must resolve to the
	// shared query asset, not to a private copy.
	EXPECT_EQ(FindSpot->QueryTemplate, LoadAsset<UEnvQuery>(TEXT("/Game/AI/EQ_AroundAgent")));
	// The pointer comparison above would also hold for a query object whose fields were still
	// unread, so a field of it is checked as well.
	EXPECT_NE(FindSpot->QueryTemplate->Generator, nullptr) << "a query loaded by a node's value is complete when the tree is";
	EXPECT_EQ(FindSpot->RunMode, EEnvQueryRunMode::RandomBest5Pct);
	// Counted as above: own keys start at 2, so ID 5 is the asset's fourth own key.
	EXPECT_EQ(FindSpot->BlackboardKey.GetSelectedKeyID(), 5);

	// A task of a data class: the class's defaults, then the node's own values.
	const UBTTask_Wait* Rest = Cast<UBTTask_Wait>(Root->Children[1].ChildTask);
	// The cast to the native class succeeds because the data class derives from it; the exact
	// class is compared separately on the next line.
	ASSERT_NE(Rest, nullptr);
	EXPECT_EQ(Rest->GetClass(), LoadAsset<UClass>(TEXT("/Game/AI/BTT_LongWait")));
	// 7 comes from the data class, so it shows that the class's default reached the node. The
	// running test looks for the same 7 again.
	EXPECT_FLOAT_EQ(Rest->WaitTime, 7.f);
	EXPECT_FLOAT_EQ(Rest->RandomDeviation, 0.5f);
	// Nothing guards this link, so the selector can fall back to it whenever the guarded sequence
	// to its left is refused.
	EXPECT_TRUE(Root->Children[1].Decorators.IsEmpty());
}

TEST_F(BehaviorTreeAssets, ALoadedTreeRunsOnAnAgent)
{
	UBehaviorTree* Tree = LoadAsset<UBehaviorTree>(TEXT("/Game/AI/BT_Agent"));
	ASSERT_NE(Tree, nullptr);
	FAITestWorld Test;
	AAIController* Controller = Test.SpawnAgent();
	// The components are fetched after this call has succeeded, because starting the tree is what
	// gives the controller a running tree and its blackboard.
	ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
	UBehaviorTreeComponent* Component = FAITestWorld::TreeOf(Controller);
	UBlackboardComponent* Blackboard = Controller->GetBlackboardComponent();
	ASSERT_TRUE(Component && Blackboard);

	// Frame count and service interval together decide the event count expected below; changing
	// either one changes that number.
	Test.Tick(30);
	// The active node is read from the component rather than from Tree, because the world runs its
	// own copy of the nodes.
	const UBTTask_Wait* Active = Cast<UBTTask_Wait>(Component->GetActiveNode());
	ASSERT_NE(Active, nullptr) << "the mood is not angry, so the agent rests";
	EXPECT_EQ(Active->GetNodeName(), FString("Rest"));
	EXPECT_FLOAT_EQ(Active->WaitTime, 7.f) << "the world's copy keeps the data class's value";
	// The events are recorded under the node's name, so renaming the service in the asset would
	// empty this list.
	EXPECT_EQ(FAITestState::EventsOf(TEXT("Watch")).Num(), 2) << "the root's service at its 0.25 s interval";
	EXPECT_TRUE(Blackboard->GetValueAsBool(TEXT("bAttackMelee"))) << "the service writes the key its value names";

	// 5 equals the condition's IntValue, so its result turns from false to true. That is the
	// change its ResultChange setting listens for, and its LowerPriority mode then aborts the
	// resting task.
	Blackboard->SetValueAsEnum(TEXT("Mood"), 5);
	// One frame, not zero: the write only requests the abort, and the new search that reaches the
	// Strike task happens in the following tick.
	const int32 Frames = Test.TickUntil(TEXT("Strike"), TEXT("Execute"), 5);
	EXPECT_EQ(Frames, 1) << "the decorator's lower-priority abort enters the sequence at the next tick";
}

// Positions are line:column, counted from 1, while indices in node paths count from 0. An unknown
// key is reported at the key, a bad value at the value, and a missing key at the opening brace of
// its object. In the first row the key "Nodes" starts at column 27, so the message says 1:27. In
// the third row "BlackboardAsset" starts at 27 too, but its value starts at 46, and the value is
// at fault.
TEST_F(BehaviorTreeAssets, BadTreeFilesGiveTheirPosition)
{
	// A row holds the asset name, its JSON and the expected message. The name is also the file
	// name in the message, so both must change together, and any edit to the JSON in front of the
	// faulty token shifts the column. Some rows depend on another asset: key names are checked
	// against BB_Agent, so 'Amo' fails as missing and 'Ammo' as an Int where an object or a vector
	// is wanted. The last group needs whole nodes: a sequence cannot take a lower-priority abort,
	// and a parallel checks the number and kind of its children.
	ExpectBadAssets("BadTrees", {
		{ "UnknownKey", R"({ "Type": "BehaviorTree", "Nodes": [] })", "Content/BadTrees/UnknownKey.json:1:27: unknown key \"Nodes\" in a BehaviorTree asset (keys: Type, BlackboardAsset, Root)" },
		{ "NoRoot", R"({ "Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Agent" })", "Content/BadTrees/NoRoot.json:1:1: missing key \"Root\" (the composite every search starts from)" },
		{ "BlackboardNotBlackboard", R"({ "Type": "BehaviorTree", "BlackboardAsset": "/Game/Effects/PS_Sparks", "Root": { "Class": "/Script/AIModule.BTComposite_Selector" } })", "Content/BadTrees/BlackboardNotBlackboard.json:1:46: BlackboardAsset: \"/Game/Effects/PS_Sparks\" is a ParticleSystem, not a BlackboardData" },
		// Node classes by slot
		{ "RootKind", R"({ "Type": "BehaviorTree", "Root": "/Script/AIModule.BTComposite_Selector" })", "Content/BadTrees/RootKind.json:1:35: Root: expected an object {\"Class\", ...}, found a string" },
		{ "RootNoClass", R"({ "Type": "BehaviorTree", "Root": { "Name": "Root" } })", "Content/BadTrees/RootNoClass.json:1:35: Root: missing key \"Class\"" },
		{ "RootIsTask", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTTask_Wait" } })", "Content/BadTrees/RootIsTask.json:1:46: Root.Class: the root is a composite; BTTask_Wait is not one" },
		{ "UnknownClass", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Shuffle" } })", "Content/BadTrees/UnknownClass.json:1:46: Root.Class: unknown class /Script/AIModule.BTComposite_Shuffle" },
		{ "AbstractClass", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTCompositeNode" } })", "Content/BadTrees/AbstractClass.json:1:46: Root.Class: class BTCompositeNode is abstract" },
		{ "NotANode", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Game/Classes/BP_Prop" } })", "Content/BadTrees/NotANode.json:1:46: Root.Class: class /Game/Classes/BP_Prop is not derived from BTNode" },
		{ "ChildIsService", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AITestTypes.AITestService" } ] } })", "Content/BadTrees/ChildIsService.json:1:112: Root.Children[0].Class: a child is a composite or a task; AITestService is neither" },
		{ "DecoratorIsTask", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait", "Decorators": [ { "Class": "/Script/AIModule.BTTask_Wait" } ] } ] } })", "Content/BadTrees/DecoratorIsTask.json:1:171: Root.Children[0].Decorators[0].Class: class /Script/AIModule.BTTask_Wait is not derived from BTDecorator" },
		{ "ServiceIsDecorator", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Services": [ { "Class": "/Script/AITestTypes.AITestDecorator" } ] } })", "Content/BadTrees/ServiceIsDecorator.json:1:112: Root.Services[0].Class: class /Script/AITestTypes.AITestDecorator is not derived from BTService" },
		// Keys by slot
		{ "RootDecorators", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Decorators": [] } })", "Content/BadTrees/RootDecorators.json:1:87: unknown key \"Decorators\" in the root node (keys: Class, Name, Properties, Services, Children)" },
		{ "TaskChildren", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait", "Children": [] } ] } })", "Content/BadTrees/TaskChildren.json:1:144: unknown key \"Children\" in a task node (keys: Class, Name, Properties, Decorators, Services)" },
		{ "ServiceServices", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Services": [ { "Class": "/Script/AITestTypes.AITestService", "Services": [] } ] } })", "Content/BadTrees/ServiceServices.json:1:149: unknown key \"Services\" in a service (keys: Class, Name, Properties)" },
		{ "ChildrenKind", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": { "Class": "/Script/AIModule.BTTask_Wait" } } })", "Content/BadTrees/ChildrenKind.json:1:99: Root.Children: expected an array of child nodes, found an object" },
		// Property values
		{ "UnknownProperty", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait", "Properties": { "Time": 2 } } ] } })", "Content/BadTrees/UnknownProperty.json:1:160: unknown property \"Time\" of class BTTask_Wait" },
		{ "PropertyValue", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait", "Properties": { "WaitTime": "long" } } ] } })", "Content/BadTrees/PropertyValue.json:1:172: Root.Children[0].Properties.WaitTime: expected a number, found a string" },
		{ "MissingQuery", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_RunEQSQuery", "Properties": { "QueryTemplate": "/Game/AI/EQ_Nowhere" } } ] } })", "Content/BadTrees/MissingQuery.json:1:184: Root.Children[0].Properties.QueryTemplate: cannot load /Game/AI/EQ_Nowhere: asset /Game/AI/EQ_Nowhere not found: Content/AI/EQ_Nowhere.json does not exist" },
		// Key selectors
		{ "KeyKind", R"({ "Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Agent", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_RunEQSQuery", "Properties": { "BlackboardKey": { "SelectedKeyName": "TeleportPoint" } } } ] } })", "Content/BadTrees/KeyKind.json:1:224: Root.Children[0].Properties.BlackboardKey: expected a blackboard key name, found an object" },
		{ "UnknownBlackboardKey", R"({ "Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Agent", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTComposite_Sequence", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait", "Decorators": [ { "Class": "/Script/AIModule.BTDecorator_Blackboard", "Properties": { "BlackboardKey": "Amo" } } ] } ] } ] } })", "Content/BadTrees/UnknownBlackboardKey.json:1:353: Root.Children[0].Children[0].Decorators[0].Properties.BlackboardKey: blackboard BB_Agent has no key 'Amo'" },
		{ "KeyOfWrongType", R"({ "Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Agent", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_RunEQSQuery", "Properties": { "BlackboardKey": "Ammo" } } ] } })", "Content/BadTrees/KeyOfWrongType.json:1:224: Root.Children[0].Properties.BlackboardKey: key 'Ammo' is Int; allowed here: Object (Actor), Vector" },
		{ "KeyWithoutBlackboard", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AIModule.BTTask_RunEQSQuery", "Properties": { "BlackboardKey": "TeleportPoint" } } ] } })", "Content/BadTrees/KeyWithoutBlackboard.json:1:184: Root.Children[0].Properties.BlackboardKey: key 'TeleportPoint' is selected, but the tree has no blackboard" },
		// The tree as a whole
		{ "LowerPriorityInSequence", R"({ "Type": "BehaviorTree", "BlackboardAsset": "/Game/AI/BB_Agent", "Root": { "Class": "/Script/AIModule.BTComposite_Sequence", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait", "Decorators": [ { "Class": "/Script/AIModule.BTDecorator_Blackboard", "Properties": { "BlackboardKey": "bAttackMelee", "FlowAbortMode": "LowerPriority" } } ] } ] } })", "Content/BadTrees/LowerPriorityInSequence.json:1:320: Root.Children[0].Decorators[0].Properties.FlowAbortMode: decorator Blackboard Based Condition aborts lower-priority branches, which Sequence has not" },
		{ "ParallelOneChild", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_SimpleParallel", "Children": [ { "Class": "/Script/AIModule.BTTask_Wait" } ] } })", "Content/BadTrees/ParallelOneChild.json:1:105: Root.Children: a parallel needs a main task and a background branch; Simple Parallel has 1 children" },
		{ "ParallelMainComposite", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_SimpleParallel", "Children": [ { "Class": "/Script/AIModule.BTComposite_Sequence" }, { "Class": "/Script/AIModule.BTTask_Wait" } ] } })", "Content/BadTrees/ParallelMainComposite.json:1:105: Root.Children: the main child of parallel Simple Parallel must be a task" },
		{ "InstancedNode", R"({ "Type": "BehaviorTree", "Root": { "Class": "/Script/AIModule.BTComposite_Selector", "Children": [ { "Class": "/Script/AITestTypes.AITestInstancedTask" } ] } })", "Content/BadTrees/InstancedNode.json:1:101: Root.Children[0]: node AITestInstancedTask asks for one instance per agent; tree nodes are shared" },
	});
}
