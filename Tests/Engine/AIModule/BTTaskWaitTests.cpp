// The Wait task: WaitTime plus or minus RandomDeviation, drawn once from the world's generator.

#include "AITestWorld.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"

#include <gtest/gtest.h>

TEST(BTTaskWait, WaitsItsDrawnTimeThenSucceeds)
{
	struct FCase
	{
		const char* Name;
		int32 Draw;
		float Seconds;
	};
	const FCase Cases[] = {
		{ "shortest", 0, 0.5f },
		{ "longest", 32767, 1.5f },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FAITestWorld Test;
		Test.UseScriptedRandom();
		Test.Scripted.Push(Case.Draw);
		UBehaviorTree* Tree = Test.NewTree();
		UBTTask_Wait* Wait = FAITestWorld::NewNode<UBTTask_Wait>(Tree, TEXT("Wait"));
		Wait->WaitTime = 1.f;
		Wait->RandomDeviation = 0.5f;
		Tree->RootNode = FAITestWorld::NewComposite<UBTComposite_Sequence>(Tree, TEXT("Root"), { Wait, FAITestWorld::NewTask(Tree, TEXT("After"), EBTNodeResult::InProgress) });
		ASSERT_TRUE(Test.SpawnAgent()->RunBehaviorTree(Tree));

		// Started at frame 1 and ticked from then on; the next task starts the frame after the wait ends.
		const int32 Frames = Test.TickUntil(TEXT("After"), TEXT("Execute"));
		EXPECT_NEAR(Frames, FTestWorld::FramesFor(Case.Seconds) + 1, 1);
		EXPECT_EQ(Test.Scripted.GetDrawCount(), 1);
	}
}
